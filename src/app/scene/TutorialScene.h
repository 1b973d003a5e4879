#pragma once

namespace eng {
class Scene;
}

namespace smokestack::content {
class Content;
}

namespace smokestack::scene {

// The guided first session: the tutorial manager with its locked controls, the hint line and
// the spotlight over the control a finger points at, and the focus rule of the value views.
// `introDone`: start as a player who has finished the introduction (its steps written as done,
// nothing announced), for tests of later play.
void buildTutorial(eng::Scene& scene, const content::Content& content, bool introDone);

}  // namespace smokestack::scene
