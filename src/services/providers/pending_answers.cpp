/*
 * Keeps answers sorted by the real time at which they fall due; those with equal times run in the
 * order they were sent.
 */
#include "services/providers/pending_answers.h"

#include "engine/scene/world.h"
#include "services/providers/local_provider_settings.h"

namespace vf::Quillo {

void PendingAnswers::Send(std::function<void()> answer) {
    SendAfter(LocalProviderSettings::Get().answerSeconds, std::move(answer));
}

void PendingAnswers::SendAfter(float realSeconds, std::function<void()> answer) {
    World::Current().Get<PendingAnswers>().byDueTime_.emplace(Time::RealNow() + realSeconds, std::move(answer));
}

void PendingAnswers::BeginFrame() {
    while (!byDueTime_.empty() && byDueTime_.begin()->first < Time::RealNow()) {
        // Taken out of the map before it runs, so an answer can queue others.
        byDueTime_.extract(byDueTime_.begin()).mapped()();
    }
}

}  // namespace vf::Quillo
