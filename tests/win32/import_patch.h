#pragma once

// Makes one system function fail on purpose. The program's code calls the system
// through the import table of the exe it is linked into, one slot per imported
// function; for as long as an ImportPatch lives, that slot of this test program leads
// to the test's own function instead, which may fail or call on to the real one. So the
// real code meets a real failure return, with nothing built into it for the tests.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

class ImportPatch {
 public:
  // `replacement` has the calling convention and signature of `function` in `dll`.
  template <typename Function>
  ImportPatch(const char* dll, const char* function, Function* replacement) {
    real_ = reinterpret_cast<void*>(GetProcAddress(LoadLibraryA(dll), function));
    if (real_ != nullptr) Patch(reinterpret_cast<void*>(replacement));
    EXPECT_FALSE(slots_.empty()) << "this program does not import " << function;
    live_.push_back(this);
  }
  // Patches of one function nest: the newest one is called, and each puts back what
  // was there before it. They end in the reverse order of their making.
  ~ImportPatch() {
    for (void** slot : slots_) Write(slot, previous_);
    live_.pop_back();
  }
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // The system's own function, for a replacement that calls on to it.
  template <typename Function>
  Function* Real() const {
    return reinterpret_cast<Function*>(real_);
  }

 private:
  // Every slot of the exe's import table that holds the function's address: the loader
  // filled them in with the same address GetProcAddress gives, forwarded exports
  // resolved alike.
  void Patch(void* replacement) {
    for (auto patch = live_.rbegin(); patch != live_.rend(); ++patch) {
      if ((*patch)->real_ != real_) continue;
      previous_ = (*patch)->replacement_;
      slots_ = (*patch)->slots_;
      for (void** slot : slots_) Write(slot, replacement);
      replacement_ = replacement;
      return;
    }
    previous_ = real_;
    replacement_ = replacement;
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return;
    for (auto* entry =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         entry->Name != 0; ++entry) {
      for (auto* slot = reinterpret_cast<void**>(base + entry->FirstThunk); *slot != nullptr;
           ++slot) {
        if (*slot != real_) continue;
        Write(slot, replacement);
        slots_.push_back(slot);
      }
    }
  }

  static void Write(void** slot, void* value) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
  }

  void* real_ = nullptr;
  void* previous_ = nullptr;  // what the slots held before this patch
  void* replacement_ = nullptr;
  std::vector<void**> slots_;
  static inline std::vector<ImportPatch*> live_;
};
