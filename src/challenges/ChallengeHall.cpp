/*
 * Fills the cards once, on the first frame, then follows the menu focus and redraws the board when
 * it moves to another challenge. Each entry of cards_ points into book_ and at a scene object, so
 * book_ must not be replaced while the entries are in use. shown_ holds the scene on the board,
 * which spares onFrame a new leaderboard query every frame.
 */
#include "challenges/ChallengeHall.h"

#include <sstream>

#include "challenges/BoardLines.h"
#include "core/DataCtrl.h"
#include "menus/ChallengeLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/services/LeaderboardService.h"
#include "platform/services/PanelParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

/// Characters a line of a card's rule holds.
constexpr std::size_t ruleLine = 20;

// Throws with both names when the part is absent, so the callers can use the result unchecked.
engine::GameObject& partOf(engine::GameObject& card, std::string_view name) {
    engine::GameObject* part = engine::findPart(card, name);
    if (!part) throw engine::MissingReference(card.name() + " has no " + std::string(name));
    return *part;
}

void setText(engine::GameObject& card, std::string_view part, std::string text) {
    partOf(card, part).requireComponent<engine::Text>().setText(std::move(text));
}

/// The words in lines of about `width` characters, for a narrow card.
std::string wrapped(const std::string& text, std::size_t width) {
    // Splitting by stream drops the text's own spacing and line breaks, and a text without words
    // gives an empty string.
    std::istringstream words(text);
    std::string lines, line;
    for (std::string word; words >> word;) {
        // The 1 is the joining space. At width 20, "Take every coin you" has 19 characters, so
        // "can" opens a new line. A word longer than the width is not cut but gets its own line,
        // and the empty test keeps a blank line from going before it.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return lines + line;
}

}  // namespace

void ChallengeHall::onFirstFrame() {
    // The book comes first because the cards point into it, and the boards are declared before
    // showBoard asks for a standing.
    book_ = ChallengeBook::read(engine());
    book_->declareBoards(engine());
    results_ = ChallengeResults::load(engine());
    for (const auto& card : cards) {
        const auto& loader = card->requireComponent<ChallengeLoader>();
        // A loader whose scene is not in the book throws here, which leaves the cards after it
        // unfilled.
        cards_.push_back({card.get(), &book_->of(loader.challengeScene()), false});
        fill(cards_.back());
    }
    // Opens on the first card that can be played; if all are locked, on the first card. Without
    // cards the board texts stay as they are.
    for (const Card& card : cards_)
        if (!card.locked) return showBoard(*card.challenge);
    if (!cards_.empty()) showBoard(*cards_.front().challenge);
}

void ChallengeHall::fill(Card& card) {
    const Challenge& c = *card.challenge;
    // Finishing a level unlocks the next one's record, so a challenge opened by level 4 asks about
    // record 5.
    const int opener = c.unlockedBy + 1;
    // A challenge with unlockedBy 0 is open, and so is every one when there is no DataCtrl to ask.
    card.locked = c.unlockedBy > 0 && DataCtrl::instance && !DataCtrl::instance->isUnlocked(opener);
    engine::GameObject& object = *card.object;
    setText(object, "Name", c.name);
    setText(object, "Rule", wrapped(c.rule, ruleLine));
    const auto kept = results_->of(c.scene);
    const Medal medal = kept ? c.medalFor(kept->best) : Medal::None;
    // A locked card says what opens it even if a best result is kept.
    setText(object, "Best",
            card.locked ? c.unlockText()
            : kept      ? "Best: " + c.describe(kept->best)
                        : "Not tried yet");
    partOf(object, "Medal").requireComponent<engine::Image>().setSprite(medalSprite(medal));
    partOf(object, "Medal").setActive(!card.locked);
    partOf(object, "Lock").setActive(card.locked);
    object.requireComponent<engine::Button>().setInteractable(!card.locked);
    if (card.locked) object.requireComponent<engine::Image>().setSprite(lockedCard);
}

const engine::Sprite& ChallengeHall::medalSprite(Medal medal) const {
    switch (medal) {
        case Medal::Bronze:
            return bronzeMedal;
        case Medal::Silver:
            return silverMedal;
        case Medal::Gold:
            return goldMedal;
        case Medal::None:
            break;
    }
    // Medal::None leaves the switch and ends here.
    return noMedal;
}

// With nothing focused the board stays on the last challenge shown. Cards are matched by the
// address of their Button, so focus on some other control changes nothing either.
void ChallengeHall::onFrame() {
    const auto* navigator = engine().system<engine::FocusNavigator>();
    const engine::Button* focused = navigator ? navigator->focused() : nullptr;
    if (!focused) return;
    for (const Card& card : cards_)
        if (&card.object->requireComponent<engine::Button>() == focused &&
            card.challenge->scene != shown_)
            showBoard(*card.challenge);
}

void ChallengeHall::showBoard(const Challenge& challenge) {
    shown_ = challenge.scene;
    const engine::BoardStanding standing =
        engine::LeaderboardService::of(engine()).standing(challenge.board(), 10);
    boardTitle->requireComponent<engine::Text>().setText(challenge.name + ": top 10");
    board->requireComponent<engine::Text>().setText(boardLines(challenge, standing));
    place->requireComponent<engine::Text>().setText(placeLine(standing));
}

// The answer is the one found when the cards were filled. Before the first frame there are no
// cards, so any scene throws.
bool ChallengeHall::isLocked(const std::string& scene) const {
    for (const Card& card : cards_)
        if (card.challenge->scene == scene) return card.locked;
    throw engine::MissingReference("the hall has no card of " + scene);
}

void ChallengeHall::describe(engine::Describer<ChallengeHall>& d) {
    d.field("cards", &ChallengeHall::cards)
        .field("boardTitle", &ChallengeHall::boardTitle)
        .field("board", &ChallengeHall::board)
        .field("place", &ChallengeHall::place)
        .field("bronzeMedal", &ChallengeHall::bronzeMedal)
        .field("silverMedal", &ChallengeHall::silverMedal)
        .field("goldMedal", &ChallengeHall::goldMedal)
        .field("noMedal", &ChallengeHall::noMedal)
        .field("lockedCard", &ChallengeHall::lockedCard);
}
