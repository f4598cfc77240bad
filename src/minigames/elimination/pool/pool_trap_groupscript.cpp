/*
 * Passes each call on to every trap in the list, so a group switches as one.
 */
#include "minigames/elimination/pool/pool_trap_groupscript.h"

namespace tumbrelin {

void PoolTrapGroupscript::Activate() {
  for (const Ref<PoolTrapScript>& trap : PoolScript) trap->TrapOn();
}

void PoolTrapGroupscript::Deactivate() {
  for (const Ref<PoolTrapScript>& trap : PoolScript) trap->TrapOff();
}

}  // namespace tumbrelin
