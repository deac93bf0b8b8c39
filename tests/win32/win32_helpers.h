#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "platform/os/exception.h"

// A limit on a modal loop of this thread (a menu's, or the message loop's): should it
// still run after `milliseconds`, the test fails and `end` ends the loop, so that a fault
// fails the test instead of hanging it.
class LoopDeadline {
 public:
  LoopDeadline(UINT milliseconds, void (*end)()) {
    end_ = end;
    timer_ = SetTimer(nullptr, 0, milliseconds, &Expired);
  }
  ~LoopDeadline() { KillTimer(nullptr, timer_); }
  LoopDeadline(const LoopDeadline&) = delete;
  LoopDeadline& operator=(const LoopDeadline&) = delete;

 private:
  static void CALLBACK Expired(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    ADD_FAILURE() << "the loop was still running at its deadline";
    end_();
  }
  static inline void (*end_)() = nullptr;
  UINT_PTR timer_;
};

// Holds the clipboard open from a window of another thread, as another program would,
// for as long as it lives.
class ClipboardHolder {
 public:
  ClipboardHolder() {
    thread_ = std::thread([this] {
      HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
      opened_ = OpenClipboard(window) != FALSE;
      ready_ = true;
      while (!release_) Sleep(5);
      if (opened_) CloseClipboard();
      DestroyWindow(window);
    });
    // The thread opens the clipboard at once; ten seconds is ample for that.
    for (int i = 0; i < 2000 && !ready_; ++i) Sleep(5);
  }
  ~ClipboardHolder() {
    release_ = true;
    thread_.join();
  }
  bool Opened() const { return opened_; }

 private:
  std::thread thread_;
  std::atomic<bool> ready_{false}, release_{false}, opened_{false};
};

// A window's or control's text.
inline std::string WindowText(HWND hwnd) {
  char text[2048] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// The clipboard's CF_TEXT bytes up to their NUL, or "<none>".
inline std::string ClipboardBytes() {
  std::string text = "<none>";
  if (!OpenClipboard(nullptr)) return "<cannot open>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The bytes the clipboard holds in `format`, or "<none>". The system may round a
// block's size up, so there can be bytes after those put there.
inline std::string ClipboardData(UINT format) {
  std::string bytes = "<none>";
  if (!OpenClipboard(nullptr)) return "<cannot open>";
  if (HANDLE data = GetClipboardData(format)) {
    bytes.assign(static_cast<const char*>(GlobalLock(data)), GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

// Closes the next message box with this title that opens, keeping its text.
class MessageBoxCloser {
 public:
  explicit MessageBoxCloser(std::string title) : title_(std::move(title)) {
    thread_ = std::thread([this] {
      for (int i = 0; i < 1000 && !stop_; ++i) {
        if (HWND box = FindWindowA(nullptr, title_.c_str())) {
          char text[512] = {};
          GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the box's static text
          text_ = text;
          seen_ = true;
          PostMessageA(box, WM_COMMAND, IDOK, 0);
          return;
        }
        Sleep(10);
      }
    });
  }
  ~MessageBoxCloser() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // True when a box was seen and closed; call after the code that shows it returned.
  bool Seen() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return seen_;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string title_, text_;
  std::thread thread_;
  std::atomic<bool> stop_{false}, seen_{false};
};

// `put` must raise what a clipboard that could not be had raises.
inline void ExpectCannotOpenClipboard(const std::function<void()>& put) {
  try {
    put();
    ADD_FAILURE() << "no error raised";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open clipboard");
  }
}
