#pragma once

#include "foundation/ui/screens/view.h"

namespace tumbrelin {

/// "menu-main": the home screen.
class ViewMain : public View {
 private:
  void Initialize() override;
};

}  // namespace tumbrelin
