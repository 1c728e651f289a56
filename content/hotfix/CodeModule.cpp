#include "content/hotfix/CodeModule.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace Kel {
namespace {

std::mutex& ModulesMutex() {
  static std::mutex mutex;
  return mutex;
}

// Every module loaded from bytes, in load order; never emptied (modules stay loaded).
std::vector<std::shared_ptr<const CodeModule>>& LoadedFromBytes() {
  static std::vector<std::shared_ptr<const CodeModule>> modules;
  return modules;
}

const HotfixRegistry* AskRegistry(void* handle, std::string& error) {
  dlerror();
  void* symbol = dlsym(handle, HotfixRegistry::kEntryName);
  if (!symbol) {
    error = std::string("the module exports no ") + HotfixRegistry::kEntryName;
    return nullptr;
  }
  const HotfixRegistry* registry = reinterpret_cast<HotfixRegistryEntry>(symbol)();
  if (!registry) {
    error = "the module answered no registry";
    return nullptr;
  }
  if (registry->version != HotfixRegistry::kVersion) {
    error = "the module's registry has layout " + std::to_string(registry->version) + ", the host reads " +
            std::to_string(HotfixRegistry::kVersion);
    return nullptr;
  }
  return registry;
}

struct ProcessObject {
  std::string name;   // empty for the program itself
  uintptr_t base = 0;  // where its first segment is mapped
};

std::vector<ProcessObject> ProcessObjects() {
  std::vector<ProcessObject> objects;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        uintptr_t lowest = UINTPTR_MAX;
        for (int i = 0; i < info->dlpi_phnum; ++i)
          if (info->dlpi_phdr[i].p_type == PT_LOAD && info->dlpi_phdr[i].p_vaddr < lowest)
            lowest = info->dlpi_phdr[i].p_vaddr;
        if (lowest == UINTPTR_MAX) return 0;
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        static_cast<std::vector<ProcessObject>*>(data)->push_back(
            {info->dlpi_name ? info->dlpi_name : "", (info->dlpi_addr + lowest) & ~(page - 1)});
        return 0;
      },
      &objects);
  return objects;
}

}  // namespace

std::shared_ptr<const CodeModule> CodeModule::LoadFromBytes(std::span<const uint8_t> bytes, std::string& error) {
  const int fd = memfd_create("kel-hotfix", MFD_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot make an in-memory file: ") + std::strerror(errno);
    return nullptr;
  }
  for (size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = std::string("cannot write the in-memory file: ") + std::strerror(errno);
      close(fd);
      return nullptr;
    }
    written += static_cast<size_t>(n);
  }
  // The loader keeps a module under the path it was opened by; the descriptor stays open so
  // that its number, and with it that path, never names a second module.
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = std::string("not a loadable module: ") + (why ? why : "unknown reason");
    close(fd);
    return nullptr;
  }
  const HotfixRegistry* registry = AskRegistry(handle, error);
  if (!registry) return nullptr;  // already running code: it stays loaded, unused
  auto module = std::make_shared<const CodeModule>(registry);
  std::lock_guard lock(ModulesMutex());
  LoadedFromBytes().push_back(module);
  return module;
}

std::shared_ptr<const CodeModule> CodeModule::FindLoaded(const std::string& name) {
  for (const ProcessObject& object : ProcessObjects()) {
    void* handle = object.name.empty() ? dlopen(nullptr, RTLD_LAZY) : dlopen(object.name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) continue;
    void* symbol = dlsym(handle, HotfixRegistry::kEntryName);
    Dl_info where{};
    // dlsym also searches the object's dependencies; only the object's own entry counts.
    const bool own = symbol && dladdr(symbol, &where) && reinterpret_cast<uintptr_t>(where.dli_fbase) == object.base;
    std::string error;
    const HotfixRegistry* registry = own ? AskRegistry(handle, error) : nullptr;
    if (!registry || registry->name.find(name) == std::string::npos) {
      dlclose(handle);
      continue;
    }
    {
      std::lock_guard lock(ModulesMutex());
      for (const auto& module : LoadedFromBytes())
        if (&module->registry() == registry) {
          dlclose(handle);
          return module;
        }
    }
    return std::make_shared<const CodeModule>(registry);
  }
  return nullptr;
}

const HotfixRegistry::Type* CodeModule::FindType(const std::string& typeName) const {
  for (const HotfixRegistry::Type& type : registry_->types)
    if (type.name == typeName) return &type;
  return nullptr;
}

std::vector<std::string> CodeModule::TypeNames() const {
  std::vector<std::string> names;
  for (const HotfixRegistry::Type& type : registry_->types) names.push_back(type.name);
  return names;
}

}  // namespace Kel
