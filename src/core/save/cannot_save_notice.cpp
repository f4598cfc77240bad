#include "core/save/cannot_save_notice.h"

#include "core/widgets/frames.h"
#include "engine/audio/audio.h"
#include "engine/prefs/storage.h"

namespace tumbrelin {
namespace {

constexpr const char* kToastId = "cannot-save";
// Above every scene and the achievements' toasts, which may come at the same moment.
constexpr int kAboveEveryScene = 2100;

/// The card that says so. It leaves by itself, also while the game is paused.
class CannotSaveToast : public Popup {
 public:
  static constexpr float kShownFor = 6;  // seconds

 private:
  void Initialize() override {
    const ToastFrame frame = AddToastFrame(*this, "save.cannot-save");
    frame.icon.SetPicture("ui/icon_no_save");
    frame.label.SetTermId("save.not-kept");
  }

  void OnShowing(const ScreenData&) override {
    PlaySound("ui/error");
    Tween::Delayed(*this, kShownFor).Unscaled().Then([this] { Hide(false); });
  }
};

}  // namespace

void CannotSaveNotice::OnCreated() {
  SingletonPersistent::OnCreated();
  Register<CannotSaveToast>(kToastId);
}

void CannotSaveNotice::OnFrame() {
  if (told_ || !Storage::CannotWrite()) return;
  told_ = Show(kToastId);
}

void AddCannotSaveNotice(Scene& scene) {
  if (CannotSaveNotice::Instance()) return;
  AddCanvas(scene, "CannotSave", kAboveEveryScene).Add<CannotSaveNotice>();
}

}  // namespace tumbrelin
