#include <deque>

#include "platform/kit/application.h"
#include "tests/fake_kit/fake_kit.h"

// The fake application object's message loop: a queue of posted messages, run in
// order by Run(). One application object exists at a time, so the queue is this
// file's own.
namespace {

struct Loop {
  std::deque<std::function<void()>> messages;
  bool terminated = false;
  bool ran_dry = false;
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

}  // namespace

namespace fake_kit {

void Post(std::function<void()> message) {
  TheLoop().messages.push_back(std::move(message));
}

bool LoopRanDry() {
  return TheLoop().ran_dry;
}

}  // namespace fake_kit

namespace platform {

struct Application::Native {};

Application::Application(int&, char**) : native_(new Native) {
  TheLoop() = Loop{};
  instance_ = this;
}

Application::~Application() {
  DestroyForms();
  TheLoop() = Loop{};
  instance_ = nullptr;
}

void Application::Run() {
  Loop& loop = TheLoop();
  loop.terminated = false;
  loop.ran_dry = false;
  if (!forms_.empty()) {
    forms_.front()->Show();
    while (!loop.terminated && !loop.messages.empty()) {
      const std::function<void()> message = std::move(loop.messages.front());
      loop.messages.pop_front();
      message();
    }
    loop.ran_dry = !loop.terminated;
  }
  loop.messages.clear();
  DestroyForms();
}

void Application::Terminate() {
  TheLoop().terminated = true;
}

}  // namespace platform
