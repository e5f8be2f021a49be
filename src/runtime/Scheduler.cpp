#include "runtime/Scheduler.h"

// Placeholder until the tween and delayed-call engine lands: nothing is scheduled.
namespace runtime {

struct Scheduler::Impl {};

Scheduler::Scheduler() : m_impl(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::runDelayedCalls(double now) { m_now = now; }
void Scheduler::runTweens(double now) { m_now = now; }

} // namespace runtime
