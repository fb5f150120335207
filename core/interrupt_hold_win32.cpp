#include "interrupt_hold.h"

namespace tessaro {

InterruptHold::InterruptHold() = default;
InterruptHold::~InterruptHold() = default;

bool InterruptHold::Interrupted() {
    return false;
}

void InterruptHold::TakeEffectNow() {}

}  // namespace tessaro
