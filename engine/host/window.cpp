/*
 * Runs the game's window on SDL: it opens the window, translates SDL's events and paces the
 * frames. The video system, the window and the presenter are set up in that order, each needing
 * the one before, and are torn down in reverse. `TakeEvents` brings `Screen` up to date on window
 * events, and `ShowFrame` draws, presents and then sleeps until the next frame is due. Signals
 * reach the game through a flag that `TakeEvents` reads.
 */
#include "engine/host/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/errors.h"
#include "engine/host/muted_terminal.h"
#include "engine/host/presenter.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_handle.h"

namespace pomvel {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 240};
constexpr int kAssumedRefreshRate = 60;

// Written by the signal handler and never reset: once it is set, `TakeEvents` no longer waits and
// adds a `CloseEvent` to each of its results.
std::atomic<bool> isAskedToClose = false;

/// With nothing to connect to, SDL settles for a driver that shows nothing.
bool IsOnRealDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool wasAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  return wasAskedFor || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

glm::ivec2 DefaultSize() {
  constexpr int kRoomForTitleBar = 48;
  const Vec2 size{Screen::kDefaultWidth, Screen::kDefaultHeight};
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  const Vec2 fit = Vec2(room.w, room.h - kRoomForTitleBar) / size;
  // One factor for both sides keeps the shape, and the 1 keeps the window from growing. If the
  // default were 600 by 960 and the room 1366 by 768, the factor would be 720 / 960 = 0.75 and the
  // window 450 by 720.
  return glm::round(size * std::min({1.f, fit.x, fit.y}));
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  // Hints come before `SDL_Init`, which reads some of them. This one leaves the signals to the
  // handlers that `Window` installs, and the next keeps a touch from being reported a second time
  // as a mouse event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const MutedTerminal muted;
  if (SDL_Init(SDL_INIT_VIDEO) == 0 && IsOnRealDisplay()) return;
  // The destructor doesn't run for a constructor that throws, so SDL is shut down here.
  SDL_Quit();
  throw Error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const WindowOptions& options) {
  const MutedTerminal muted;
  const glm::ivec2 size = options.size.value_or(DefaultSize());
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw Error(fmt::format("cannot open a window: {}", SDL_GetError()));
  window_.reset(window, SDL_DestroyWindow);
  presenter_ = Presenter::For(*window);

  // A window asked for below the smallest size keeps what it was given: 160 by 300 gets a minimum
  // of 160 by 240.
  const glm::ivec2 smallest = glm::min(size, kSmallestSize);
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  if (const SdlHandle<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(options.icon.c_str())}) {
    SDL_SetWindowIcon(window, icon.get());
  }
  UpdateScreen();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isAskedToClose = true; });
}

Window::~Window() = default;

std::filesystem::path Window::PreferredDataFolder(const std::string& program) {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
  if (!folder) throw Error(fmt::format("there is no folder for the saves (give --data-dir): {}", SDL_GetError()));
  return folder.get();
}

std::vector<HostEvent> Window::TakeEvents(double longestWait) {
  // Given no event to fill, SDL leaves the one that ends the wait in the queue, where the loop
  // below finds it.
  if (longestWait > 0 && !isAskedToClose) SDL_WaitEventTimeout(nullptr, Truncate(longestWait * 1000));

  std::vector<HostEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT) UpdateScreen();
    glm::ivec2 points{0};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    if (const std::optional<HostEvent> translated = translator_.Translate(event, points)) events.push_back(*translated);
  }
  if (isAskedToClose) events.emplace_back(CloseEvent{});
  return events;
}

void Window::ShowFrame() {
  DrawFrame(presenter_->GetPainter());
  // The window appears only after the first picture has been drawn, and the exchange makes this
  // happen once.
  if (!std::exchange(hasBeenShown_, true)) SDL_ShowWindow(window_.get());
  presenter_->Present();
  KeepToDisplayRate();
}

double Window::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Window::UpdateScreen() {
  const glm::ivec2 size = presenter_->OutputSize();
  Screen::SetSize(size.x, size.y);
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr);
  Screen::SetDpi(dpi);
}

void Window::KeepToDisplayRate() {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // The rate is reported in whole hertz. Aiming a little above it leaves the last word to vertical sync, if there is
  // one.
  const double interval = 1 / ((mode.refresh_rate > 0 ? mode.refresh_rate : kAssumedRefreshRate) + 0.5);
  // Counting from the last deadline rather than from now keeps small oversleeps from adding up. At
  // 60 hertz the step is 1 / 60.5 s, about 16.5 ms. After a slow frame or an idle spell the
  // deadline moves up to now, so no burst of frames follows to catch up.
  nextFrameAt_ = std::max(nextFrameAt_ + interval, Now());
  std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - Now()));
}

}  // namespace pomvel
