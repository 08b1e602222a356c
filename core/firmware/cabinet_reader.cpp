#include "core/firmware/cabinet_reader.h"

#include <fcntl.h>
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "core/firmware/cabinet_names.h"
#include "platform/files/unique_fd.h"

namespace orvik::firmware {
namespace {

// libmspack reaches files only through the mspack_system we hand it. Its open() receives the
// names we pass to open() and extract(): the cabinet's name, which it may open more than once,
// and kSinkName, the member's output, which is our memory buffer. Nothing else is opened.
constexpr char kSinkName[] = "\x01member";
// The name the cabinet goes by when it is a file the caller holds open.
constexpr char kOpenFileName[] =
    "\x01"
    "cabinet";

// Every handle libmspack holds; it sees them as mspack_file pointers.
struct Handle {
  bool is_sink;
};

// One opening of the cabinet, with a position of its own: every read says where it reads, so
// openings of the same descriptor never move each other (or the caller's position).
struct InputFile : Handle {
  files::UniqueFd owned;  // invalid when the descriptor is the caller's
  int fd = -1;
  off_t position = 0;
  bool* read_failed = nullptr;
};

// The member's buffer: writes land at the write position and must not run past the end.
struct Sink : Handle {
  uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;
  bool overflow = false;
};

struct Context {
  std::string cabinet;  // the name libmspack was given
  int open_fd = -1;     // the caller's descriptor, or -1 to open `cabinet` by path
  Sink sink{{true}};
  bool sink_open = false;
  bool read_failed = false;
};

// An mspack_system with our context behind it; libmspack passes `system` back as `self`.
struct Io {
  mspack_system system;
  Context* context;
};

Context& ContextOf(mspack_system* self) { return *reinterpret_cast<Io*>(self)->context; }
Handle* HandleOf(mspack_file* file) { return reinterpret_cast<Handle*>(file); }

mspack_file* Open(mspack_system* self, const char* filename, int mode) {
  Context& context = ContextOf(self);
  if (filename == nullptr) return nullptr;
  if (mode == MSPACK_SYS_OPEN_READ && context.cabinet == filename) {
    auto* file = new (std::nothrow) InputFile{};
    if (file == nullptr) return nullptr;
    file->read_failed = &context.read_failed;
    if (context.open_fd >= 0) {
      file->fd = context.open_fd;
    } else {
      file->owned = files::OpenRegularFile(filename, O_RDONLY);
      file->fd = file->owned.get();
    }
    if (file->fd < 0) {
      delete file;
      return nullptr;
    }
    return reinterpret_cast<mspack_file*>(file);
  }
  if (mode == MSPACK_SYS_OPEN_WRITE && std::strcmp(filename, kSinkName) == 0 &&
      !context.sink_open && context.sink.data != nullptr) {
    context.sink_open = true;
    return reinterpret_cast<mspack_file*>(static_cast<Handle*>(&context.sink));
  }
  return nullptr;
}

void Close(mspack_file* file) {
  Handle* handle = HandleOf(file);
  if (handle != nullptr && !handle->is_sink) delete static_cast<InputFile*>(handle);
}

int Read(mspack_file* file, void* buffer, int bytes) {
  Handle* handle = HandleOf(file);
  if (handle == nullptr || handle->is_sink || bytes < 0) return -1;
  auto* input = static_cast<InputFile*>(handle);
  auto* out = static_cast<uint8_t*>(buffer);
  int done = 0;
  while (done < bytes) {
    const ssize_t n =
        ::pread(input->fd, out + done, static_cast<size_t>(bytes - done), input->position);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *input->read_failed = true;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<int>(n);
    input->position += n;
  }
  return done;
}

int Write(mspack_file* file, void* buffer, int bytes) {
  Handle* handle = HandleOf(file);
  if (handle == nullptr || !handle->is_sink || bytes < 0) return -1;
  auto* sink = static_cast<Sink*>(handle);
  const auto count = static_cast<size_t>(bytes);
  if (count > sink->size - sink->position) {
    sink->overflow = true;
    return -1;
  }
  std::memcpy(sink->data + sink->position, buffer, count);
  sink->position += count;
  return bytes;
}

int Seek(mspack_file* file, off_t offset, int mode) {
  Handle* handle = HandleOf(file);
  if (handle == nullptr || handle->is_sink) return -1;
  auto* input = static_cast<InputFile*>(handle);
  off_t base = 0;
  if (mode == MSPACK_SYS_SEEK_CUR) {
    base = input->position;
  } else if (mode == MSPACK_SYS_SEEK_END) {
    struct stat st {};
    if (::fstat(input->fd, &st) != 0) return -1;
    base = st.st_size;
  } else if (mode != MSPACK_SYS_SEEK_START) {
    return -1;
  }
  const off_t target = base + offset;
  if (target < 0) return -1;
  input->position = target;
  return 0;
}

off_t Tell(mspack_file* file) {
  Handle* handle = HandleOf(file);
  if (handle == nullptr || handle->is_sink) return -1;
  return static_cast<InputFile*>(handle)->position;
}

// The library's warnings ("no files in cabinet.") say nothing the status does not.
void Message(mspack_file*, const char*, ...) {}

void* Alloc(mspack_system*, size_t bytes) { return ::operator new(bytes, std::nothrow); }
void Free(void* p) { ::operator delete(p); }
void Copy(void* src, void* dest, size_t bytes) { std::memcpy(dest, src, bytes); }

struct DecompressorDeleter {
  void operator()(mscab_decompressor* d) const { mspack_destroy_cab_decompressor(d); }
};
using Decompressor = std::unique_ptr<mscab_decompressor, DecompressorDeleter>;

// The open cabinet, closed with its decompressor.
class OpenCabinet {
 public:
  OpenCabinet(mscab_decompressor* d, mscabd_cabinet* cab) : d_(d), cab_(cab) {}
  ~OpenCabinet() {
    if (cab_ != nullptr) d_->close(d_, cab_);
  }
  OpenCabinet(const OpenCabinet&) = delete;
  OpenCabinet& operator=(const OpenCabinet&) = delete;
  mscabd_cabinet* get() const { return cab_; }

 private:
  mscab_decompressor* d_;
  mscabd_cabinet* cab_;
};

CabinetStatus StatusOf(int error, const Context& context) {
  switch (error) {
    case MSPACK_ERR_OPEN:
      return CabinetStatus::kUnreadable;
    case MSPACK_ERR_SIGNATURE:
      return CabinetStatus::kNotCabinet;
    case MSPACK_ERR_NOMEMORY:
      return CabinetStatus::kOutOfMemory;
    default:
      return context.read_failed ? CabinetStatus::kUnreadable : CabinetStatus::kDamaged;
  }
}

}  // namespace

CabinetExtraction ExtractMember(const CabinetSource& cabinet, std::wstring_view text,
                                size_t max_member_size) {
  CabinetExtraction result;
  // The reader takes offsets as off_t; a build where that disagrees with the library is refused.
  int selftest = MSPACK_ERR_OK;
  MSPACK_SYS_SELFTEST(selftest);
  if (selftest != MSPACK_ERR_OK) return result;

  Context context;
  if (cabinet.IsOpenFile()) {
    context.cabinet = kOpenFileName;
    context.open_fd = cabinet.fd();
  } else {
    context.cabinet = cabinet.path().string();
  }
  Io io{{Open, Close, Read, Write, Seek, Tell, Message, Alloc, Free, Copy, nullptr}, &context};
  Decompressor decompressor(mspack_create_cab_decompressor(&io.system));
  if (!decompressor) {
    result.status = CabinetStatus::kOutOfMemory;
    return result;
  }
  mscab_decompressor* d = decompressor.get();

  OpenCabinet cab(d, d->open(d, context.cabinet.c_str()));
  if (cab.get() == nullptr) {
    result.status = StatusOf(d->last_error(d), context);
    return result;
  }

  for (mscabd_file* file = cab.get()->files; file != nullptr; file = file->next) {
    const std::wstring name = DecodeMemberName(file->filename ? file->filename : "",
                                               file->attribs & MSCAB_ATTRIB_UTF_NAME);
    if (name.find(text) == std::wstring::npos) continue;

    result.name = file->filename ? file->filename : "";
    const size_t size = file->length;
    if (size > max_member_size) {
      result.status = CabinetStatus::kTooLarge;
      return result;
    }
    // One byte at least, so that an empty member still counts as found.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size == 0 ? 1 : size]);
    if (!buffer) {
      result.status = CabinetStatus::kOutOfMemory;
      return result;
    }
    context.sink.data = buffer.get();
    context.sink.size = size;
    const int error = d->extract(d, file, kSinkName);
    context.sink.data = nullptr;
    if (error != MSPACK_ERR_OK || context.sink.overflow || context.sink.position != size) {
      result.status = error == MSPACK_ERR_OK ? CabinetStatus::kDamaged : StatusOf(error, context);
      return result;  // the buffer goes with it
    }
    result.status = CabinetStatus::kFound;
    result.member = CabinetMember(std::move(buffer), size);
    return result;
  }
  result.status = CabinetStatus::kNoMatch;
  return result;
}

CabinetExtraction ExtractMember(const std::filesystem::path& cabinet, std::wstring_view text,
                                size_t max_member_size) {
  return ExtractMember(CabinetSource(cabinet), text, max_member_size);
}

bool ExtractCabinetMember(const CabinetSource& cabinet, std::wstring_view text,
                          CabinetMember& member) {
  CabinetExtraction result = ExtractMember(cabinet, text);
  if (result.status != CabinetStatus::kFound && result.status != CabinetStatus::kNoMatch) {
    return false;
  }
  member = std::move(result.member);
  return true;
}

bool ExtractCabinetMember(const std::filesystem::path& cabinet, std::wstring_view text,
                          CabinetMember& member) {
  return ExtractCabinetMember(CabinetSource(cabinet), text, member);
}

std::string_view CabinetStatusText(CabinetStatus status) {
  switch (status) {
    case CabinetStatus::kFound:
      return "member found";
    case CabinetStatus::kNoMatch:
      return "no matching member";
    case CabinetStatus::kUnreadable:
      return "the file cannot be read";
    case CabinetStatus::kNotCabinet:
      return "not a cabinet file";
    case CabinetStatus::kDamaged:
      return "the cabinet is damaged";
    case CabinetStatus::kTooLarge:
      return "the member is too large for the scanner";
    case CabinetStatus::kOutOfMemory:
      return "not enough memory";
  }
  return "unknown";
}

}  // namespace orvik::firmware
