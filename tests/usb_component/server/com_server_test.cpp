// The component library as built: creation by class identifier through the build's
// registration, Escape by its function table and by IDispatch, the class object and the lock
// count, the classes it refuses, aggregation, its type description and version information.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/registration.h"
#include "platform/com/server_exports.h"
#include "platform/com/type_description.h"
#include "platform/com/variant.h"
#include "tests/usb_component/server/server_fixture.h"
#include "usb_component/server/version_info.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::testing {
namespace {

using namespace orvik::com;
using usb::IUSBSimpleComs;
using usb::kClsidCompReg;
using usb::kClsidUSBSimpleComs;
using usb::kIidIUSBSimpleComs;

// A missing export gives E_FAIL, which equals neither S_OK nor S_FALSE, so a test expecting either
// answer fails instead of calling a null pointer.
HRESULT CanUnloadNow() {
  const auto function = ServerExport<DllCanUnloadNowFunction>("DllCanUnloadNow");
  return function ? function() : E_FAIL;
}

// Reads a 32-bit word in the machine's own byte order. Copying avoids an unaligned access; index
// must be 0 to 11 to stay inside the 48 bytes.
uint32_t Word(const std::array<char, 48>& bytes, size_t index) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + 4 * index, 4);
  return value;
}

using ComponentTest = ServerFixture;

TEST_F(ComponentTest, BuildRegistersTheBuiltLibrary) {
  std::filesystem::path server;
  ASSERT_EQ(FindInprocServer(kClsidUSBSimpleComs, &server), S_OK);
  // The path is compared as the registration returns it, so the build has to register the library
  // under its canonical path, with symbolic links resolved.
  EXPECT_EQ(server, std::filesystem::canonical(ORVIK_COM_SERVER_LIBRARY));
}

TEST_F(ComponentTest, CreatedByClassIdAnswersTheProbeThroughBothEntries) {
  // Starting from S_OK shows that nothing is still holding the module; without this, the same
  // check at the end would prove little.
  ASSERT_EQ(CanUnloadNow(), S_OK);
  ComPtr<IUSBSimpleComs> component;
  ASSERT_EQ(CoCreateInstance(kClsidUSBSimpleComs, nullptr, CLSCTX_ALL, kIidIUSBSimpleComs,
                             component.PutVoid()),
            S_OK);
  EXPECT_EQ(CanUnloadNow(), S_FALSE);

  // The connect probe: one byte in, the model code of the virtual scanner out.
  char probe = 0;
  uint32_t actual = 0;
  // One variable serves as both input and output buffer, so the component has to cope with the two
  // overlapping.
  EXPECT_EQ(component->Escape(1, &probe, 1, &probe, 1, &actual), S_OK);
  EXPECT_EQ(probe, 42);
  EXPECT_EQ(actual, 1u);

  // Escape is the eighth entry of the function table, where callers built elsewhere find it.
  using EscapeEntry =
      HRESULT (*)(IUSBSimpleComs*, uint32_t, const char*, uint32_t, char*, uint32_t, uint32_t*);
  // An interface pointer points at the pointer to its function table. IUnknown fills entries 0 to
  // 2 and IDispatch entries 3 to 6, so the first method of the interface itself is entry 7. Adding
  // a method before Escape would break this.
  const auto entry = (*reinterpret_cast<EscapeEntry**>(component.Get()))[7];
  std::array<char, 48> identity{};
  actual = 0;
  EXPECT_EQ(entry(component.Get(), 1120, nullptr, 0, identity.data(), 48, &actual), S_OK);
  EXPECT_EQ(actual, 48u);
  // Word 1 is bytes 4 to 7 of the reply; it carries the same model code as the probe.
  EXPECT_EQ(Word(identity, 1), 42u);

  // The same call late-bound: the name gives dispatch id 1, Invoke takes the six arguments
  // last to first.
  ComPtr<IDispatch> dispatch;
  ASSERT_EQ(component.As(IID_IDispatch, &dispatch), S_OK);
  // The lower-case spelling shows that names are matched without regard to case. The strings are
  // wstring objects because LPOLESTR points to writable characters.
  std::wstring escape_name = L"escape", actual_name = L"pcbActualData";
  LPOLESTR names[] = {escape_name.data(), actual_name.data()};
  DISPID ids[2] = {};
  // The first name is the method and the rest are its parameters, numbered from 0 in declaration
  // order, so the sixth one gets 5.
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 2, 0x409, ids), S_OK);
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], 5);

  probe = 0;
  actual = 0;
  // Reversed order puts the escape code in args[5] and the pointer for the actual count in
  // args[0].
  VARIANT args[] = {MakeVariantUI4Ref(&actual), MakeVariantUI4(1),        MakeVariantBytes(&probe),
                    MakeVariantUI4(1),          MakeVariantBytes(&probe), MakeVariantUI4(1)};
  // Six positional arguments and no named ones.
  DISPPARAMS params{args, nullptr, 6, 0};
  EXPECT_EQ(
      dispatch->Invoke(1, IID_NULL, 0x409, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
      S_OK);
  EXPECT_EQ(probe, 42);
  EXPECT_EQ(actual, 1u);

  // A failing escape (an unknown code) comes back as the member's exception.
  args[5] = MakeVariantUI4(1099);
  EXCEPINFO exception;
  EXPECT_EQ(
      dispatch->Invoke(1, IID_NULL, 0x409, DISPATCH_METHOD, &params, nullptr, &exception, nullptr),
      DISP_E_EXCEPTION);
  // Invoke itself returns DISP_E_EXCEPTION, and the HRESULT that Escape gave travels in scode.
  EXPECT_EQ(exception.scode, E_NOTIMPL);
  // Escape has no optional parameters, so five arguments are refused by their count.
  DISPPARAMS too_few{args, nullptr, 5, 0};
  EXPECT_EQ(
      dispatch->Invoke(1, IID_NULL, 0x409, DISPATCH_METHOD, &too_few, nullptr, nullptr, nullptr),
      DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(
      dispatch->Invoke(2, IID_NULL, 0x409, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
      DISP_E_MEMBERNOTFOUND);

  // Two references keep the object alive. Dropping one must leave the module in use, and dropping
  // the second must free it, which would show a reference leaked by the calls above.
  dispatch.Reset();
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  component.Reset();
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ComponentTest, QueryInterfaceAnswersItsThreeInterfacesOnly) {
  ComPtr<IUnknown> object;
  ASSERT_EQ(
      CoCreateInstance(kClsidUSBSimpleComs, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
      S_OK);
  for (const IID& iid : {IID_IUnknown, IID_IDispatch, kIidIUSBSimpleComs}) {
    ComPtr<IUnknown> answer;
    EXPECT_EQ(object.As(iid, &answer), S_OK);
    EXPECT_TRUE(answer);
  }
  // Starts as a non-null value so that the null check below proves the failed query cleared it.
  void* other = &other;
  EXPECT_EQ(object->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(object->QueryInterface(IID_IDispatch, nullptr), E_POINTER);

  ComPtr<IUnknown> refused;
  // Here the class exists but the object lacks the interface asked for. Creation must fail and
  // also discard whatever it had made, or the unload check at the end would answer S_FALSE.
  EXPECT_EQ(CoCreateInstance(kClsidUSBSimpleComs, nullptr, CLSCTX_ALL, IID_IClassFactory,
                             refused.PutVoid()),
            E_NOINTERFACE);
  object.Reset();
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ComponentTest, ClassObjectIsMadeOnceAndHoldsTheModule) {
  ComPtr<IClassFactory> first, second;
  ASSERT_EQ(CoGetClassObject(kClsidUSBSimpleComs, CLSCTX_ALL, IID_IClassFactory, first.PutVoid()),
            S_OK);
  ASSERT_EQ(CoGetClassObject(kClsidUSBSimpleComs, CLSCTX_ALL, IID_IClassFactory, second.PutVoid()),
            S_OK);
  // Equal pointers mean both requests reached one shared class object.
  EXPECT_EQ(first.Get(), second.Get());
  // References to the class object alone keep the module loaded, with no component created.
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  EXPECT_EQ(first->CreateInstance(nullptr, kIidIUSBSimpleComs, nullptr), E_POINTER);

  // A server lock outlives the class object's references.
  EXPECT_EQ(first->LockServer(true), S_OK);
  first.Reset();
  second.Reset();
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  // The earlier pointers are gone, so the class object is fetched again to undo the lock.
  // LockServer calls must balance, or the module would stay in use for the tests that follow.
  ASSERT_EQ(CoGetClassObject(kClsidUSBSimpleComs, CLSCTX_ALL, IID_IClassFactory, first.PutVoid()),
            S_OK);
  EXPECT_EQ(first->LockServer(false), S_OK);
  first.Reset();
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ComponentTest, ClassesItDoesNotServe) {
  ComPtr<IUnknown> object;
  // CompReg is registered by the library but has no class object.
  EXPECT_EQ(CoCreateInstance(kClsidCompReg, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
            CLASS_E_CLASSNOTAVAILABLE);
  // Calls the export directly, so the answer and the cleared pointer are the library's own and not
  // the work of CoCreateInstance.
  const auto get_class_object = ServerExport<DllGetClassObjectFunction>("DllGetClassObject");
  ASSERT_NE(get_class_object, nullptr);
  void* factory = &factory;
  EXPECT_EQ(get_class_object(kClsidCompReg, IID_IClassFactory, &factory),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory, nullptr);
  EXPECT_EQ(get_class_object(kClsidUSBSimpleComs, IID_IClassFactory, nullptr), E_POINTER);

  // A class identifier nobody registered.
  constexpr CLSID kUnknown = MakeGuid("{0F7E9A52-65C1-4B0D-8E3A-2B9D47C6A1F0}");
  // Fails at the registration lookup, hence a different code from CompReg, which is found there
  // and then turned down by the library.
  EXPECT_EQ(CoCreateInstance(kUnknown, nullptr, CLSCTX_ALL, kIidIUSBSimpleComs, object.PutVoid()),
            REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(object);
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

// A controlling object that counts the calls its inner object routes to it.
class Outer final : public IUnknown {
 public:
  // Keeps IUnknown for itself, because the identity of an aggregate is that of its controller, and
  // hands the other requests to the inner object. Until inner is set they fail with E_NOINTERFACE.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    ++queries;
    if (iid == IID_IUnknown) {
      *object = this;
      AddRef();
      return S_OK;
    }
    return inner ? inner->QueryInterface(iid, object) : E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references; }
  // Counts down without deleting, since the test keeps this object on the stack.
  ULONG Release() override { return --references; }

  // Not owned here: the test sets it after creation and releases it itself.
  IUnknown* inner = nullptr;
  // Starts at 1 for the test's own hold, so a value above 1 means an interface of the inner object
  // is still referenced.
  ULONG references = 1;
  int queries = 0;
};

TEST_F(ComponentTest, AggregationOnlyForIUnknown) {
  Outer outer;
  ComPtr<IUnknown> object;
  EXPECT_EQ(CoCreateInstance(kClsidUSBSimpleComs, &outer, CLSCTX_ALL, kIidIUSBSimpleComs,
                             object.PutVoid()),
            CLASS_E_NOAGGREGATION);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(CoGetClassObject(kClsidUSBSimpleComs, CLSCTX_ALL, IID_IClassFactory, factory.PutVoid()),
            S_OK);
  for (const IID& iid : {IID_IDispatch, kIidIUSBSimpleComs}) {
    EXPECT_EQ(factory->CreateInstance(&outer, iid, object.PutVoid()), CLASS_E_NOAGGREGATION);
  }

  // Asked for IUnknown, the object hands out its own IUnknown; its other interfaces route their
  // IUnknown entries to the controlling object.
  IUnknown* inner = nullptr;
  // The returned pointer is the inner object's private IUnknown, whose reference count is its own.
  // It is what keeps the inner object alive and must be the last one released.
  ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
  // With the class object released, the unload checks below depend on the component alone.
  factory.Reset();
  outer.inner = inner;
  IUSBSimpleComs* component = nullptr;
  // Asked through the private IUnknown, so the query does not pass through the controller, but the
  // reference it adds does: the count goes from 1 to 2.
  ASSERT_EQ(inner->QueryInterface(kIidIUSBSimpleComs, reinterpret_cast<void**>(&component)), S_OK);
  EXPECT_EQ(outer.references, 2u);  // the interface's reference went to the controller
  IUnknown* through_outer = nullptr;
  // This query is routed to the controller, which answers with itself and adds a reference, making
  // 3. It is the one call counted in queries; the release below takes the count back to 2.
  EXPECT_EQ(component->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&through_outer)),
            S_OK);
  EXPECT_EQ(through_outer, &outer);
  EXPECT_EQ(outer.queries, 1);
  through_outer->Release();

  char probe = 0;
  uint32_t actual = 0;
  EXPECT_EQ(component->Escape(1, &probe, 1, &probe, 1, &actual), S_OK);
  EXPECT_EQ(probe, 42);
  component->Release();
  EXPECT_EQ(outer.references, 1u);
  // Every routed reference has been returned, yet the module is still in use because the inner
  // object lives until its private IUnknown is released.
  EXPECT_EQ(CanUnloadNow(), S_FALSE);
  inner->Release();
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST_F(ComponentTest, TypeDescriptionIsCarriedInTheLibrary) {
  ComPtr<IDispatch> dispatch;
  ASSERT_EQ(
      CoCreateInstance(kClsidUSBSimpleComs, nullptr, CLSCTX_ALL, IID_IDispatch, dispatch.PutVoid()),
      S_OK);
  uint32_t count = 0;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  ComPtr<ITypeInfo> info;
  // With a count of 1, index 0 is the sole valid one, so 1 is just past the end.
  EXPECT_EQ(dispatch->GetTypeInfo(1, 0x409, info.Put()), DISP_E_BADINDEX);
  ASSERT_EQ(dispatch->GetTypeInfo(0, 0x409, info.Put()), S_OK);

  const TypeLibraryDescription& library = *info->GetLibraryDescription();
  EXPECT_EQ(library.name, "PlenvoKelto42ComLib");
  EXPECT_EQ(library.libid, usb::kLibIdPlenvoKelto42ComLib);
  EXPECT_EQ(library.major_version, 1);
  EXPECT_EQ(library.minor_version, 0);
  EXPECT_EQ(library.lcid, 0x409u);

  const InterfaceDescription& described = *info->GetInterfaceDescription();
  EXPECT_EQ(described.name, "IUSBSimpleComs");
  EXPECT_EQ(described.iid, kIidIUSBSimpleComs);
  // Dual means the same method can be called through the function table and through Invoke, the
  // two ways the probe test uses.
  EXPECT_TRUE(described.dual);
  ASSERT_EQ(described.methods.size(), 1u);
  const MethodDescription& escape = described.methods[0];
  EXPECT_EQ(escape.name, "Escape");
  // The id has to agree with the one GetIDsOfNames returns and Invoke accepts, as late-bound
  // callers may take it from either place.
  EXPECT_EQ(escape.id, 1);
  // Order matters: a parameter's place in this list is its dispatch id, so pcbActualData at index
  // 5 matches the id looked up by name. VT_BYREF marks the pointers.
  const std::vector<std::pair<std::string_view, VARTYPE>> expected = {
      {"EscapeFunction", VT_UI4}, {"pInData", VT_BYREF | VT_I1},
      {"cbInDataSize", VT_UI4},   {"pOutData", VT_BYREF | VT_I1},
      {"cbOutDataSize", VT_UI4},  {"pcbActualData", VT_BYREF | VT_UI4}};
  // Must hold before the loop, which indexes both lists by the same i.
  ASSERT_EQ(escape.params.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(escape.params[i].name, expected[i].first) << i;
    EXPECT_EQ(escape.params[i].type, expected[i].second) << i;
  }

  const CoclassDescription* coclass = library.FindCoclass(kClsidUSBSimpleComs);
  ASSERT_NE(coclass, nullptr);
  EXPECT_EQ(coclass->name, "USBSimpleComs");
  EXPECT_EQ(coclass->interfaces.front(), kIidIUSBSimpleComs);
  // The registrar is described, with its six methods, though no class object serves it.
  const CoclassDescription* registrar = library.FindCoclass(kClsidCompReg);
  ASSERT_NE(registrar, nullptr);
  EXPECT_EQ(registrar->name, "CompReg");
  const InterfaceDescription* registrar_interface =
      library.FindInterface(usb::kIidIComponentRegistrar);
  ASSERT_NE(registrar_interface, nullptr);
  EXPECT_EQ(registrar_interface->name, "IComponentRegistrar");
  std::vector<std::string_view> methods;
  for (const MethodDescription& method : registrar_interface->methods)
    methods.push_back(method.name);
  // Comparing whole vectors checks the number and order of the methods as well as their names.
  EXPECT_EQ(methods, (std::vector<std::string_view>{"Attach", "RegisterAll", "UnregisterAll",
                                                    "GetComponents", "RegisterComponent",
                                                    "UnregisterComponent"}));
}

TEST(ComponentLibraryTest, VersionInformationAndExports) {
  // The loader's message is added just when the library failed to open, and the test stops because
  // later lookups need the handle.
  ASSERT_NE(ServerLibrary(), nullptr) << ::dlerror();
  const auto function = ServerExport<usb::VersionInfoFunction>(usb::kVersionInfoSymbol);
  ASSERT_NE(function, nullptr);
  const usb::ComponentVersionInfo& info = *function();
  EXPECT_STREQ(info.file_description, "Kelto42 USB Com");
  EXPECT_STREQ(info.product_name, "Kelto42 USB Com");
  EXPECT_STREQ(info.file_version, "1.0.11.0");
  EXPECT_STREQ(info.product_version, "1.0.11.0");
  EXPECT_STREQ(info.description, "Plenvo Kelto42 Com");
  // The name recorded inside the library must match the file as built, so renaming the build
  // output means changing the version data too.
  EXPECT_EQ(std::filesystem::path(ORVIK_COM_SERVER_LIBRARY).filename(), info.original_filename);

  for (const char* name : {"DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer",
                           "DllUnregisterServer", "DllInstall"}) {
    // dlsym matches symbol names exactly, so these entry points have to be exported with plain C
    // names; a mangled C++ name would not be found.
    EXPECT_NE(::dlsym(ServerLibrary(), name), nullptr) << name;
  }
  // Everything else stays inside: orvik::usb::server::ModuleLock() is not visible.
  EXPECT_EQ(::dlsym(ServerLibrary(), "_ZN5orvik3usb6server10ModuleLockEv"), nullptr);
}

}  // namespace
}  // namespace orvik::testing
