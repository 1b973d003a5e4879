#include "effects/Sequential.h"

#include <memory>

#include "core/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace smokestack {

namespace {

// One playing of a sequence. It keeps its own copy of the members, so the run finishes even if
// the list (or the sequence) changes or goes away meanwhile.
struct SequenceRun {
    EffectList members;
    eng::Ref<eng::GameObject> host;
    bool hosted = false;
};

void startMember(const std::shared_ptr<SequenceRun>& run, std::size_t index);

// One member's routine. When it ends, the next member starts in the same frame.
eng::Routine memberRoutine(std::shared_ptr<SequenceRun> run, std::size_t index) {
    co_await run->members[index]->Apply_CR();
    startMember(run, index + 1);
}

// Starts the member at `index` (or the next one that is set) as a routine of its own.
void startMember(const std::shared_ptr<SequenceRun>& run, std::size_t index) {
    while (index < run->members.size() && !run->members[index])
        ++index;
    if (index >= run->members.size()) return;
    eng::GameObject* host = run->host.get();
    if (run->hosted && !host) return;  // the main loop is gone: the run ends with it
    eng::routines().start(memberRoutine(run, index), host);
}

}  // namespace

void Sequential::Apply() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return;
    if (subActions.empty()) return;
    if (!eng::Engine::hasCurrent()) {
        eng::log::error("Sequential applied without a running game: nothing is played");
        return;
    }
    auto run = std::make_shared<SequenceRun>();
    run->members = subActions;
    if (IdleManager* loop = IdleManager::instance()) {
        run->host = eng::Ref<eng::GameObject>(&loop->gameObject());
        run->hosted = true;
    }
    startMember(run, 0);
}

bool Sequential::IsReady() {
    EffectNesting nesting;
    if (nesting.tooDeep(*this, nestingReported_)) return false;
    for (auto& member : subActions)
        if (member && !member->IsReady()) return false;
    return true;
}

}  // namespace smokestack
