// Late-bound calls to the echo server, answered from its type description.
#include <gtest/gtest.h>

#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatcher.h"
#include "tests/platform/com/com_fixture.h"
#include "tests/platform/com/echo_server.h"

namespace orvik::com::test {
namespace {

// Registers the echo server for the user and reaches it only through IDispatch. The tests pass
// arguments in the order of the parameters to Call, or build DISPPARAMS by hand where the layout
// itself is tested.
class DispatchTest : public ComFixture {
 protected:
  void SetUp() override {
    // The base class initialises the thread for component calls; creating the object before that
    // would fail.
    ComFixture::SetUp();
    ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
    ASSERT_EQ(CoCreateInstance(kClsidEcho, nullptr, CLSCTX_ALL, IID_IDispatch, dispatch_.PutVoid()),
              S_OK);
  }

  // Calls member `id` with `args` given first parameter first (reversed here, as callers do).
  HRESULT Call(DISPID id, std::vector<VARIANT> args, uint32_t* arg_error = nullptr,
               EXCEPINFO* exception = nullptr, uint16_t flags = DISPATCH_METHOD) {
    // DISPPARAMS holds the last argument first: code, in, size becomes size, in, code. params only
    // points into this vector, which therefore has to outlive the Invoke call.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params{reversed.data(), nullptr, static_cast<uint32_t>(reversed.size()), 0};
    // Starts as a number so that a cleared result can be told from an untouched one.
    VARIANT result = MakeVariantI4(5);
    const HRESULT hr = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &result,
                                         exception, arg_error);
    // The result is cleared once the call reaches the method, and untouched when it is refused.
    const bool reached = SUCCEEDED(hr) || hr == DISP_E_EXCEPTION;
    EXPECT_EQ(result.vt, reached ? VT_EMPTY : VT_I4);
    return hr;
  }

  ComPtr<IDispatch> dispatch_;
  char in_[2] = {0x0F, 0x1F};
  char out_[2] = {};
  uint32_t actual_ = 0;
};

TEST_F(DispatchTest, NamesMapToDispatchIdsWithoutRegardToCase) {
  // LPOLESTR points to writable characters, so the names live in strings and not in literals. In
  // each request the first name is the member and the following ones are its parameters.
  std::wstring names[] = {L"eSCAPE", L"Echo", L"PCBACTUALDATA", L"code", L"nothing"};
  LPOLESTR echo_names[] = {names[1].data(), names[2].data(), names[3].data()};
  DISPID ids[3] = {};
  ASSERT_EQ(dispatch_->GetIDsOfNames(IID_NULL, echo_names, 3, 0, ids), S_OK);
  EXPECT_EQ(ids[0], kDispIdEcho);
  EXPECT_EQ(ids[1], 5);  // parameters are numbered from 0
  EXPECT_EQ(ids[2], 0);

  LPOLESTR unknown_param[] = {names[1].data(), names[4].data()};
  // One unknown parameter fails the call, yet the ids are still filled in: the member keeps its
  // own and only the unknown name gets DISPID_UNKNOWN.
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_NULL, unknown_param, 2, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], kDispIdEcho);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
  LPOLESTR unknown_member[] = {names[0].data()};
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_NULL, unknown_member, 1, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
  // The interface id is a reserved argument and has to be IID_NULL.
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_IDispatch, echo_names, 1, 0, ids),
            DISP_E_UNKNOWNINTERFACE);
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_NULL, echo_names, 0, 0, ids), E_INVALIDARG);
}

TEST_F(DispatchTest, TypeInformationDescribesTheInterface) {
  uint32_t count = 0;
  ASSERT_EQ(dispatch_->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ITypeInfo* raw = nullptr;
  // With a count of 1 the only valid index is 0.
  EXPECT_EQ(dispatch_->GetTypeInfo(1, 0, &raw), DISP_E_BADINDEX);
  ASSERT_EQ(dispatch_->GetTypeInfo(0, 0, &raw), S_OK);
  // GetTypeInfo hands over a reference; Attach takes it on without adding another, so it is
  // released once.
  ComPtr<ITypeInfo> info = ComPtr<ITypeInfo>::Attach(raw);
  EXPECT_EQ(info->GetInterfaceDescription()->name, "IEcho");
  EXPECT_EQ(info->GetLibraryDescription()->name, "EchoServerLib");
  std::wstring name = L"negate";
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  ASSERT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK);
  EXPECT_EQ(id, kDispIdNegate);
}

TEST_F(DispatchTest, InvokeCallsTheMethodWithItsArguments) {
  ASSERT_EQ(
      Call(kDispIdEcho, {MakeVariantUI4(0x01), MakeVariantBytes(in_), MakeVariantUI4(2),
                         MakeVariantBytes(out_), MakeVariantUI4(2), MakeVariantUI4Ref(&actual_)}),
      S_OK);
  EXPECT_EQ(actual_, 2u);
  // 0x0F ^ 0x01 = 0x0E, and 0x1F ^ 0x01 = 0x1E below.
  EXPECT_EQ(out_[0], 0x0E);
  EXPECT_EQ(out_[1], 0x1E);

  // Signed values convert when they fit; unsigned byte buffers stand for char buffers.
  VARIANT bytes = MakeVariantBytes(out_);
  bytes.vt = VT_BYREF | VT_UI1;
  EXPECT_EQ(Call(kDispIdEcho, {MakeVariantI4(0), MakeVariantBytes(in_), MakeVariantI4(1), bytes,
                               MakeVariantUI4(2), MakeVariantUI4Ref(&actual_)}),
            S_FALSE)
      << "a success code other than S_OK comes through";
  // The size argument offered just one of the two input bytes.
  EXPECT_EQ(actual_, 1u);

  int32_t negated = 0;
  VARIANT cell;
  cell.vt = VT_BYREF | VT_I4;
  cell.plVal = &negated;
  // The unsigned 7 is converted to the signed parameter, and the answer arrives through the
  // referenced cell.
  EXPECT_EQ(Call(kDispIdNegate, {MakeVariantUI4(7), cell}), S_OK);
  EXPECT_EQ(negated, -7);
}

TEST_F(DispatchTest, NamedArgumentsFindTheirParameters) {
  int32_t negated = 0;
  VARIANT cell;
  cell.vt = VT_BYREF | VT_I4;
  cell.plVal = &negated;
  // Named arguments come first in the array. named[0] = 1 ties args[0] to parameter 1, and the
  // remaining args[1] fills parameter 0.
  VARIANT args[] = {cell, MakeVariantI4(9)};  // named "result" first, then the positional value
  DISPID named[] = {1};
  DISPPARAMS params{args, named, 2, 1};
  EXPECT_EQ(dispatch_->Invoke(kDispIdNegate, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                              nullptr, nullptr),
            S_OK);
  EXPECT_EQ(negated, -9);

  uint32_t arg_error = 99;
  // Parameter 0 is already filled by the positional value, 2 lies past the last parameter and -1
  // is no parameter at all. params points at named, so changing the array changes the next call.
  for (DISPID wrong : {0, 2, -1}) {
    named[0] = wrong;
    EXPECT_EQ(dispatch_->Invoke(kDispIdNegate, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                                nullptr, &arg_error),
              DISP_E_PARAMNOTFOUND)
        << wrong;
  }
}

TEST_F(DispatchTest, BadCallsAreRefusedBeforeTheMethodRuns) {
  const VARIANT code = MakeVariantUI4(1);
  const VARIANT in = MakeVariantBytes(in_);
  const VARIANT size = MakeVariantUI4(2);
  const VARIANT out = MakeVariantBytes(out_);
  const VARIANT actual = MakeVariantUI4Ref(&actual_);
  VARIANT bstr;
  // Only the type is set, since the call has to be refused on that alone.
  bstr.vt = VT_BSTR;
  struct Case {
    const char* what;
    std::vector<VARIANT> args;
    HRESULT expected;
    uint32_t culprit;  // rgvarg index: the last argument is 0
  };
  // With six arguments the parameter at position p, counted from 0, has index 5 - p: a wrong third
  // argument is reported as 5 - 2 = 3. For a wrong count no single argument is to blame, so the
  // preset 99 must survive.
  for (const Case& c : {
           Case{"too few", {code, in, size, out, size}, DISP_E_BADPARAMCOUNT, 99},
           Case{"too many", {code, in, size, out, size, actual, size}, DISP_E_BADPARAMCOUNT, 99},
           Case{"buffer for a count", {code, in, in, out, size, actual}, DISP_E_TYPEMISMATCH, 3},
           Case{
               "count for a buffer", {code, size, size, out, size, actual}, DISP_E_TYPEMISMATCH, 4},
           Case{"by value for a cell", {code, in, size, out, size, size}, DISP_E_TYPEMISMATCH, 0},
           Case{"negative size",
                {code, in, MakeVariantI4(-1), out, size, actual},
                DISP_E_OVERFLOW,
                3},
           Case{"string", {bstr, in, size, out, size, actual}, DISP_E_BADVARTYPE, 5},
       }) {
    uint32_t arg_error = 99;
    // The method would write its count here, so an unchanged 77 shows that it did not run.
    actual_ = 77;
    EXPECT_EQ(Call(kDispIdEcho, c.args, &arg_error), c.expected) << c.what;
    EXPECT_EQ(arg_error, c.culprit) << c.what;
    EXPECT_EQ(actual_, 77u) << c.what << ": the method must not have run";
  }

  int32_t cell_value = 0;
  VARIANT cell;
  cell.vt = VT_BYREF | VT_I4;
  cell.plVal = &cell_value;
  // 0x80000000 is 2147483648, one more than a signed 32-bit value can hold.
  EXPECT_EQ(Call(kDispIdNegate, {MakeVariantUI4(0x80000000u), cell}), DISP_E_OVERFLOW);

  std::vector<VARIANT> echo_args = {code, in, size, out, size, actual};
  EXPECT_EQ(Call(99, echo_args), DISP_E_MEMBERNOTFOUND);
  // The id is right but Echo is a method, so asking for it as a property finds no member.
  EXPECT_EQ(Call(kDispIdEcho, echo_args, nullptr, nullptr, DISPATCH_PROPERTYGET),
            DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(dispatch_->Invoke(kDispIdEcho, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr,
                              nullptr),
            E_INVALIDARG);
  // Claims six arguments, the right number for Echo, but gives no array to read them from.
  DISPPARAMS no_array{nullptr, nullptr, 6, 0};
  EXPECT_EQ(dispatch_->Invoke(kDispIdEcho, IID_NULL, 0, DISPATCH_METHOD, &no_array, nullptr,
                              nullptr, nullptr),
            E_INVALIDARG);
}

TEST_F(DispatchTest, AMethodFailureComesBackAsAnException) {
  EXCEPINFO exception;
  EXPECT_EQ(Call(kDispIdEcho,
                 {MakeVariantUI4(0xDEAD), MakeVariantBytes(in_), MakeVariantUI4(1),
                  MakeVariantBytes(out_), MakeVariantUI4(1), MakeVariantUI4Ref(&actual_)},
                 nullptr, &exception),
            DISP_E_EXCEPTION);
  // Invoke itself reports only that the method failed; the method's own status travels in scode.
  EXPECT_EQ(exception.scode, E_FAIL);
  // The type is right, so the call passes the argument checks and it is the method that rejects
  // the null pointer.
  VARIANT null_cell = MakeVariantUI4Ref(nullptr);
  EXPECT_EQ(Call(kDispIdEcho,
                 {MakeVariantUI4(1), MakeVariantBytes(in_), MakeVariantUI4(1),
                  MakeVariantBytes(out_), MakeVariantUI4(1), null_cell},
                 nullptr, &exception),
            DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_POINTER);
}

TEST(DispatcherTest, AThrowingHandlerNeverLetsTheExceptionOut) {
  // Used directly, with a lambda in place of the object's method, so that the handler can throw.
  Dispatcher dispatcher(kEchoLibrary, kIidEcho);
  int32_t cell_value = 0;
  VARIANT args[2];
  args[0].vt = VT_BYREF | VT_I4;
  args[0].plVal = &cell_value;
  // The arguments are valid for Negate, last parameter first; otherwise the call would be refused
  // before reaching the handler.
  args[1] = MakeVariantI4(1);
  DISPPARAMS params{args, nullptr, 2, 0};
  EXCEPINFO exception;
  EXPECT_EQ(
      dispatcher.Invoke(
          kDispIdNegate, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, &exception, nullptr,
          [](DISPID, const DispatchArguments&) -> HRESULT { throw std::runtime_error("boom"); }),
      DISP_E_EXCEPTION);
  // The thrown exception carries no status code of its own, so a general one is reported.
  EXPECT_EQ(exception.scode, E_UNEXPECTED);
  // An interface the library does not describe has no members.
  Dispatcher stranger(kEchoLibrary, IID_IDispatch);
  // The member lookup fails first, so the null handler is never called.
  EXPECT_EQ(stranger.Invoke(kDispIdNegate, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr,
                            nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  ITypeInfo* info = nullptr;
  EXPECT_EQ(stranger.GetTypeInfo(0, 0, &info), TYPE_E_ELEMENTNOTFOUND);
}

}  // namespace
}  // namespace orvik::com::test
