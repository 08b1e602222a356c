/*
 * Exercises the path from a registration entry to a live object: the runtime looks the class up in
 * the registration files, loads the library named there, gets its class object and creates the
 * instance. The fixture gives each test private registration files and an initialised thread, so a
 * test first registers the echo server or writes a file by hand, then creates the object and
 * compares the status code. Later tests hold on to objects, class objects and locks to check
 * reference counting and the unloading of the library.
 */
#include "platform/com/com_runtime.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/com/com_ptr.h"
#include "platform/com/server_exports.h"
#include "tests/platform/com/com_fixture.h"
#include "tests/platform/com/echo_server.h"

namespace orvik::com::test {
namespace {

using ComRuntimeTest = ComFixture;

// The object comes back through an untyped pointer, so the interface id passed here has to match
// the ComPtr's type.
HRESULT CreateEcho(ComPtr<IEcho>* echo, uint32_t context = CLSCTX_ALL) {
  return CoCreateInstance(kClsidEcho, nullptr, context, kIidEcho, echo->PutVoid());
}

TEST_F(ComRuntimeTest, CreatesTheRegisteredClassAndCallsItThroughItsEighthEntry) {
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
  ComPtr<IEcho> echo;
  ASSERT_EQ(CreateEcho(&echo), S_OK);
  ASSERT_TRUE(echo);

  char in[3] = {1, 2, 3};
  char out[4] = {};
  uint32_t actual = 99;
  // The method XORs each byte with the code: 0x03 ^ 0x10 = 0x13. actual starts at 99 to show that
  // it is written, and it counts the 3 bytes copied, not the 4 that would fit.
  EXPECT_EQ(echo->Echo(0x10, in, 3, out, 4, &actual), S_OK);
  EXPECT_EQ(actual, 3u);
  EXPECT_EQ(out[2], 0x13);

  // The first method of the interface sits after IUnknown's three and IDispatch's four entries.
  using EchoEntry = HRESULT (*)(IEcho*, uint32_t, char*, uint32_t, char*, uint32_t, uint32_t*);
  // The object begins with a pointer to its table of virtual functions. Index 7 follows from 3 + 4
  // entries counted from 0, so adding or moving a virtual method ahead of Echo breaks this binary
  // layout.
  void** table = *reinterpret_cast<void***>(echo.Get());
  char same[1] = {0x05};
  // Called as a plain function, the method needs the object as an explicit first argument. The
  // byte becomes 0x05 ^ 0x01 = 0x04 in place.
  EXPECT_EQ(reinterpret_cast<EchoEntry>(table[7])(echo.Get(), 0x01, same, 1, same, 1, &actual),
            S_OK);
  EXPECT_EQ(same[0], 0x04) << "input and output may be the same area";
}

TEST_F(ComRuntimeTest, PerUserEntryWinsOverTheSystemOne) {
  // The system file names a library that does not exist; the user's entry is the one used.
  ASSERT_EQ(RegisterEcho(RegistrationScope::kSystem, dir_ / "gone.so"), S_OK);
  ComPtr<IEcho> echo;
  EXPECT_EQ(CreateEcho(&echo), CO_E_DLLNOTFOUND);
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
  EXPECT_EQ(CreateEcho(&echo), S_OK);
  // And the system file alone serves when the user has no entry for the class.
  ASSERT_EQ(RegisterEcho(RegistrationScope::kSystem), S_OK);
  // With the user's file still there its entry would win again, and the repaired system entry
  // would go untested.
  std::filesystem::remove(user_path());
  EXPECT_EQ(CreateEcho(&echo), S_OK);
}

TEST_F(ComRuntimeTest, CreationFailuresComeBackAsStatusCodes) {
  ComPtr<IEcho> echo;
  EXPECT_EQ(CreateEcho(&echo), REGDB_E_CLASSNOTREG) << "no registration file at all";

  // From here the class is registered, so the failures below come from the arguments and not from
  // a missing entry.
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
  EXPECT_EQ(CoCreateInstance(MakeGuid("{00000000-1111-2222-3333-444444444444}"), nullptr,
                             CLSCTX_ALL, kIidEcho, echo.PutVoid()),
            REGDB_E_CLASSNOTREG);
  // The entry names an in-process library only, so asking solely for a local server finds nothing,
  // while a context of 0 asks for no kind of server and is an invalid argument.
  EXPECT_EQ(CreateEcho(&echo, CLSCTX_LOCAL_SERVER), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(CreateEcho(&echo, 0), E_INVALIDARG);
  EXPECT_EQ(CoCreateInstance(kClsidEcho, nullptr, CLSCTX_ALL, kIidEcho, nullptr), E_POINTER);
  // The class is found here; it is the unknown interface that fails, and the pointer must stay
  // empty.
  EXPECT_EQ(CoCreateInstance(kClsidEcho, nullptr, CLSCTX_ALL,
                             MakeGuid("{00000000-1111-2222-3333-444444444444}"), echo.PutVoid()),
            E_NOINTERFACE);
  EXPECT_FALSE(echo);

  // A class the library describes but does not serve.
  ASSERT_EQ(EditRegistration(RegistrationScope::kUser,
                             [](RegistrationFile& file) {
                               // The path is a real library, so loading succeeds and the refusal
                               // comes from the library itself.
                               return WriteClassEntry(file, ClassEntry{kClsidNotServed, "NotServed",
                                                                       ORVIK_COM_ECHO_SERVER});
                             }),
            S_OK);
  EXPECT_EQ(CoCreateInstance(kClsidNotServed, nullptr, CLSCTX_ALL, kIidEcho, echo.PutVoid()),
            CLASS_E_CLASSNOTAVAILABLE);

  // Ends the initialisation made in SetUp. The calls below bring the count to 1, 2 and back to 1,
  // which leaves exactly one for TearDown to undo.
  CoUninitialize();
  EXPECT_EQ(CreateEcho(&echo), CO_E_NOTINITIALIZED);
  EXPECT_EQ(CoInitialize(), S_OK);
  EXPECT_EQ(CoInitialize(), S_FALSE);
  CoUninitialize();
}

TEST_F(ComRuntimeTest, BadRegistrationFilesAndLibrariesFailCleanly) {
  struct Case {
    const char* what;
    std::string contents;  // of the per-user file; empty: leave the file as the case makes it
    HRESULT expected;
  };
  // The section that holds the library path; the cases append the path as the section's default
  // value, written "@=".
  const std::string key = "[CLSID\\" + FormatGuid(kClsidEcho) + "\\InprocServer32]\n";
  const std::filesystem::path not_a_library = dir_ / "text.so";
  { std::ofstream(not_a_library) << "not a library\n"; }
  const std::filesystem::path no_entry = ORVIK_COM_NO_ENTRY_LIBRARY;
  // In the binary case the literal is split after \x7f because E is a hex digit and would be taken
  // into the escape. The explicit length of 6 keeps the two zero bytes, which would otherwise end
  // the string.
  for (const Case& c : {
           Case{"malformed", "[CLSID\n", REGDB_E_READREGDB},
           Case{"binary",
                std::string("\x7f"
                            "ELF\0\0",
                            6),
                REGDB_E_READREGDB},
           Case{"relative path", key + "@=libecho.so\n", REGDB_E_INVALIDVALUE},
           Case{"empty path", key + "@=\n", REGDB_E_INVALIDVALUE},
           Case{"missing library", key + "@=" + (dir_ / "gone.so").string() + "\n",
                CO_E_DLLNOTFOUND},
           Case{"not a library", key + "@=" + not_a_library.string() + "\n", CO_E_ERRORINDLL},
           Case{"no DllGetClassObject", key + "@=" + no_entry.string() + "\n", CO_E_ERRORINDLL},
       }) {
    // No class was registered in this test, so the folder may not exist yet, and an ofstream does
    // not create it.
    std::filesystem::create_directories(user_path().parent_path());
    { std::ofstream(user_path(), std::ios::binary) << c.contents; }
    ComPtr<IEcho> echo;
    EXPECT_EQ(CreateEcho(&echo), c.expected) << c.what;
    EXPECT_FALSE(echo) << c.what;
  }

  // A registration file that cannot be read: a folder in its place (also unreadable for root).
  std::filesystem::remove(user_path());
  std::filesystem::create_directory(user_path());
  ComPtr<IEcho> echo;
  EXPECT_EQ(CreateEcho(&echo), REGDB_E_READREGDB);
  std::filesystem::remove(user_path());

  // A FIFO where the registration file or the library should be: refused at once, no wait.
  ASSERT_EQ(::mkfifo(user_path().c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would hang
  // the test here.
  EXPECT_EQ(CreateEcho(&echo), REGDB_E_READREGDB);
  std::filesystem::remove(user_path());
  const std::filesystem::path fifo_library = dir_ / "fifo.so";
  ASSERT_EQ(::mkfifo(fifo_library.c_str(), 0600), 0);
  // /dev/zero stands for a path that opens without trouble but is no regular file and never ends.
  for (const std::filesystem::path& library : {fifo_library, std::filesystem::path("/dev/zero")}) {
    { std::ofstream(user_path(), std::ios::binary) << key << "@=" << library.string() << "\n"; }
    EXPECT_EQ(CreateEcho(&echo), CO_E_ERRORINDLL) << library;
  }
  std::filesystem::remove(user_path());
  // Root reads files whatever their permission bits say, so this case would prove nothing there.
  if (::geteuid() != 0) {
    { std::ofstream(user_path()) << "[A]\n"; }
    std::filesystem::permissions(user_path(), std::filesystem::perms::none);
    EXPECT_EQ(CreateEcho(&echo), REGDB_E_READREGDB);
  }
}

// An outer object that aggregates the echo object and counts its own references.
class Outer final : public IUnknown {
 public:
  // Answers IUnknown with itself, so that the pair has one identity, and hands other interfaces to
  // the inner object. Without an inner object there is nothing else to offer.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (iid == IID_IUnknown) {
      *object = this;
      AddRef();
      return S_OK;
    }
    return inner_ ? inner_->QueryInterface(iid, object) : E_NOINTERFACE;
  }
  // Only counts: the object lives on the test's stack, so reaching 0 must not delete it.
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override { return --references_; }

  ComPtr<IUnknown> inner_;
  // The 1 stands for the test's own hold on the object.
  ULONG references_ = 1;
};

TEST_F(ComRuntimeTest, AggregationMayOnlyAskForIUnknown) {
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
  Outer outer;
  ComPtr<IEcho> echo;
  // The outer object needs the inner one's own IUnknown to control its lifetime, so an aggregated
  // creation that asks for another interface is refused. The factory call below meets the same
  // rule without CoCreateInstance in between.
  EXPECT_EQ(CoCreateInstance(kClsidEcho, &outer, CLSCTX_ALL, kIidEcho, echo.PutVoid()),
            CLASS_E_NOAGGREGATION);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(
      CoGetClassObject(kClsidEcho, CLSCTX_INPROC_SERVER, IID_IClassFactory, factory.PutVoid()),
      S_OK);
  EXPECT_EQ(factory->CreateInstance(&outer, IID_IDispatch, echo.PutVoid()), CLASS_E_NOAGGREGATION);

  ASSERT_EQ(CoCreateInstance(kClsidEcho, &outer, CLSCTX_ALL, IID_IUnknown, outer.inner_.PutVoid()),
            S_OK);
  // Interfaces of the inner object count their references on the outer one.
  ASSERT_EQ(outer.QueryInterface(kIidEcho, echo.PutVoid()), S_OK);
  // The test's own 1 plus 1 for echo; creating the inner object added none.
  EXPECT_EQ(outer.references_, 2u);
  ComPtr<IUnknown> back;
  ASSERT_EQ(echo->QueryInterface(IID_IUnknown, back.PutVoid()), S_OK);
  // Asked for IUnknown, the inner interface leads back to the outer object, as COM's identity rule
  // demands.
  EXPECT_EQ(back.Get(), &outer);
  back.Reset();
  echo.Reset();
  EXPECT_EQ(outer.references_, 1u);
  outer.inner_.Reset();
}

TEST_F(ComRuntimeTest, QueryInterfaceAnswersOnlyWhatTheObjectIs) {
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
  ComPtr<IEcho> echo;
  ASSERT_EQ(CreateEcho(&echo), S_OK);
  ComPtr<IDispatch> dispatch;
  ComPtr<IUnknown> unknown;
  EXPECT_EQ(echo.As(IID_IDispatch, &dispatch), S_OK);
  EXPECT_EQ(echo.As(IID_IUnknown, &unknown), S_OK);
  ComPtr<IClassFactory> factory;
  // The object and the class object that made it are separate, so one cannot be reached from the
  // other.
  EXPECT_EQ(echo.As(IID_IClassFactory, &factory), E_NOINTERFACE);
  EXPECT_FALSE(factory);
  EXPECT_EQ(echo->QueryInterface(kIidEcho, nullptr), E_POINTER);
}

TEST_F(ComRuntimeTest, LibraryStaysLoadedWhileInUseAndIsFreedOnRequest) {
  ASSERT_EQ(RegisterEcho(RegistrationScope::kUser), S_OK);
  ComPtr<IEcho> echo;
  ASSERT_EQ(CreateEcho(&echo), S_OK);
  // RTLD_NOLOAD gives a handle only if the library is already loaded. It still adds a reference,
  // which has to be closed again or the library could not be unloaded at the end. The function
  // pointer stays usable because the runtime keeps the library loaded.
  void* handle = ::dlopen(ORVIK_COM_ECHO_SERVER, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  const auto can_unload =
      reinterpret_cast<DllCanUnloadNowFunction>(::dlsym(handle, "DllCanUnloadNow"));
  ::dlclose(handle);
  ASSERT_NE(can_unload, nullptr);

  EXPECT_EQ(can_unload(), S_FALSE);
  CoFreeUnusedLibraries();
  char byte = 1;
  uint32_t actual = 0;
  EXPECT_EQ(echo->Echo(1, &byte, 1, &byte, 1, &actual), S_OK) << "still loaded while in use";

  ComPtr<IClassFactory> factory;
  ASSERT_EQ(CoGetClassObject(kClsidEcho, CLSCTX_ALL, IID_IClassFactory, factory.PutVoid()), S_OK);
  echo.Reset();
  EXPECT_EQ(can_unload(), S_FALSE) << "a held class object keeps the library";
  // The lock is taken before the last class object goes, so something holds the library without a
  // gap.
  ASSERT_EQ(factory->LockServer(true), S_OK);
  factory.Reset();
  EXPECT_EQ(can_unload(), S_FALSE) << "so does a server lock";
  // The lock belongs to the server and not to one class object, so a newly fetched one can release
  // it.
  ASSERT_EQ(CoGetClassObject(kClsidEcho, CLSCTX_ALL, IID_IClassFactory, factory.PutVoid()), S_OK);
  ASSERT_EQ(factory->LockServer(false), S_OK);
  factory.Reset();
  // Has to be asked before the libraries are freed; afterwards the pointer leads into unmapped
  // code.
  EXPECT_EQ(can_unload(), S_OK);

  CoFreeUnusedLibraries();
  // Null from RTLD_NOLOAD shows that the library has really left the process.
  EXPECT_EQ(::dlopen(ORVIK_COM_ECHO_SERVER, RTLD_NOW | RTLD_NOLOAD), nullptr);
  // And it is loaded again when needed.
  EXPECT_EQ(CreateEcho(&echo), S_OK);
}

}  // namespace
}  // namespace orvik::com::test
