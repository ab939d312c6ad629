/*
 * Keeps the player's name, asks for it in a panel and holds back the leaderboard until the asking
 * is done. ShowBoard opens the board directly when a name is stored; otherwise it sets boardWaits_
 * and opens the panel, and Confirm carries on from there. While the panel is active, onFrame edits
 * the field from the keyboard. The typed text becomes the name only on Confirm.
 */
#include "menus/PlayerName.h"

#include <utility>

#include "core/StoredSettingNames.h"
#include "menus/LeaderBoard.h"
#include "platform/core/Engine.h"
#include "platform/core/LoginName.h"
#include "platform/input/Input.h"
#include "platform/services/LeaderboardService.h"

// The login name is only a fallback and is not stored, so ShowBoard still asks until the player
// has confirmed a name.
void PlayerName::onFirstFrame() {
    useName(engine().settings().getString(storedSetting::playerName, engine::loginName()));
    if (panel) panel->setActive(false);
}

void PlayerName::useName(const std::string& name) {
    name_ = name;
    if (auto* service = engine().system<engine::LeaderboardService>())
        service->setPlayerName(name_);
    if (settingsLabel) settingsLabel->setText("Name: " + name_);
}

void PlayerName::ShowBoard() {
    if (engine().settings().hasKey(storedSetting::playerName)) return openBoard();
    boardWaits_ = true;
    Ask();
}

// The order matters: the player is signed in before the score is reported, and the score is
// reported before the boards open. The LeaderBoard must be on this same object.
void PlayerName::openBoard() {
    auto& board = gameObject().requireComponent<LeaderBoard>();
    board.AuthenticateUser();
    board.ReportScores();
    board.ShoeLeaderBoard();
}

void PlayerName::Ask() {
    field->setText(name_);
    panel->setActive(true);
}

void PlayerName::Confirm() {
    // Taken before Hide, which clears the flag; reading it afterwards would never open the board.
    const bool boardWaits = std::exchange(boardWaits_, false);
    const std::string typed = field->text();
    // An empty field keeps the old name and stores nothing, yet a waiting board still opens.
    if (!typed.empty()) {
        engine().settings().setString(storedSetting::playerName, typed);
        useName(typed);
    }
    Hide();
    if (boardWaits) openBoard();
}

// Closing without Confirm also drops the waiting board, so a later Ask and Confirm does not open
// it unexpectedly.
void PlayerName::Hide() {
    panel->setActive(false);
    boardWaits_ = false;
}

void PlayerName::onFrame() {
    if (panel && panel->activeSelf() && field) type();
}

void PlayerName::type() {
    const engine::Input& input = engine::Input::of(engine());
    std::string text = field->text();
    if (input.keyDown(engine::Key::Backspace) && !text.empty()) text.pop_back();
    const bool capitals = input.key(engine::Key::LeftShift) || input.key(engine::Key::RightShift);
    // Relies on the key codes running A to Z and then Digit0 to Digit9 without a gap. C gives
    // letter 2, so 'c', or 'C' with Shift; Digit7 gives '0' + 7 = '7'. Several keys pressed in one
    // frame are added in this order.
    for (int k = static_cast<int>(engine::Key::A); k <= static_cast<int>(engine::Key::Digit9);
         ++k) {
        if (!input.keyDown(static_cast<engine::Key>(k))) continue;
        if (static_cast<int>(text.size()) >= characterLimit) break;
        const int letter = k - static_cast<int>(engine::Key::A);
        if (letter < 26)
            text += static_cast<char>((capitals ? 'A' : 'a') + letter);
        else
            text += static_cast<char>('0' + k - static_cast<int>(engine::Key::Digit0));
    }
    field->setText(text);
}

void PlayerName::describe(engine::Describer<PlayerName>& d) {
    d.field("panel", &PlayerName::panel)
        .field("field", &PlayerName::field)
        .field("settingsLabel", &PlayerName::settingsLabel)
        .field("characterLimit", &PlayerName::characterLimit)
        .operation("ShowBoard", &PlayerName::ShowBoard)
        .operation("Ask", &PlayerName::Ask)
        .operation("Confirm", &PlayerName::Confirm)
        .operation("Hide", &PlayerName::Hide);
}
