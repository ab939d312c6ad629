#pragma once
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"

/// What the dialogue components of the story scenes share. A dialogue paces its scene: the
/// speakers' panels are states of an animator, the voices and music are audio sources, and the
/// buttons for going on are offered on a schedule; the scene's buttons call its operations.
/// Everything is timed by delayed calls by name on the component itself, in game time, so
/// removing the component's object (or loading another scene) drops what was still to come.
class Dialogue : public engine::Behaviour {
  public:
    /// Removes the component's own object (and the buttons or panels under it); the target of
    /// the removals the dialogues schedule on themselves.
    void delayDestroy();

  protected:
    /// Seconds a blinking button spends offered, and then withheld, before it changes again.
    static constexpr float blinkSeconds = 5;

    /// Plays a voice or music clip from its source.
    static void play(const engine::Ref<engine::AudioSource>& source);
    /// Switches the speakers' animator on and shows one speaker's panel (an animator state).
    static void showSpeaker(const engine::Ref<engine::Animator>& speakers, std::string_view state);
    /// Lets a button take presses.
    static void offer(const engine::Ref<engine::Button>& button);
    /// Removes this component's object after `seconds` of game time.
    void removeAfter(float seconds);
    /// Replaces the scene with the next scene of the story.
    void loadStoryScene(std::string_view scene);

    /// One half of a button's blink: the button is withheld now and offered again blinkSeconds
    /// later (by the operation GabrielSpeakDelay).
    void withholdForBlink(const engine::Ref<engine::Button>& button);
    /// The other half: the button is offered now and withheld again blinkSeconds later (by the
    /// operation BtnSpeakDelay2). Each chain runs for as long as the component lives.
    void offerForBlink(const engine::Ref<engine::Button>& button);
};
