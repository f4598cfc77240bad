#pragma once

#include "minigames/elimination/rocket/mummy_parent_script.h"

namespace tumbrelin {

/// The part of a mummy that wakes it: rockets strike it (tagged "Line1") and blasts reach it. Boxes that it runs into
/// break.
class MummySlip : public Component {
 public:
  Ref<MummyParentScript> MummyParent;

  void ActivParent() { MummyParent->MummyActivation(); }

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;
};

/// The whirling mummy, which hurts the figures it touches.
class ActiveMummyScript : public Component {
 public:
  bool IsSpin = true;

 private:
  void OnContactEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
