#include "kit/extras/debug/qn_screenshot.h"

#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "services/system/application.h"
#include "services/system/wall_clock.h"

namespace pomvel::QNScreenshot {

void TakeAndStoreIntoFolder(const std::filesystem::path& basePath) {
  const LocalTime now = WallClock::Get().Local();
  const std::string stamp =
      Format("{0:0000}-{1:00}-{2:00}_{3:00}-{4:00}", now.year, now.month, now.day, now.hour, now.minute);
  std::filesystem::path path;
  int number = 0;
  do {
    path = basePath / Format("screenshot_{0}_{1}.png", stamp, number++);
  } while (std::filesystem::exists(path) || Screen::IsCapturePending(path));
  Log::Info(Format("capturing screenshot to {0}", path.string()));
  Screen::Capture(path);
}

void TakeAndStoreInPersistantFolder() { TakeAndStoreIntoFolder(Application::Get().DataFolder()); }

}  // namespace pomvel::QNScreenshot
