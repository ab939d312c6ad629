/*
 * Ties each widget, panel and picture of the display to the key under which scene data fills it
 * in.
 */
#include "core/UI.h"

void UI::describe(engine::Fields<UI>& fields) {
    // The strings are what scene data is matched by, so a member can be renamed freely, while
    // changing its string breaks the link to scenes that use the old one.
    fields.field("txtCoinCount", &UI::txtCoinCount)
        .field("txtScore", &UI::txtScore)
        .field("txtTimer", &UI::txtTimer)
        .field("key0", &UI::key0)
        .field("key1", &UI::key1)
        .field("key2", &UI::key2)
        .field("key0Full", &UI::key0Full)
        .field("key1Full", &UI::key1Full)
        .field("key2Full", &UI::key2Full)
        .field("heart1", &UI::heart1)
        .field("heart2", &UI::heart2)
        .field("heart3", &UI::heart3)
        .field("emptyHeart", &UI::emptyHeart)
        .field("fullHeart", &UI::fullHeart)
        .field("bossHealth", &UI::bossHealth)
        .field("panelGameOver", &UI::panelGameOver)
        .field("levelCompleteMenu", &UI::levelCompleteMenu)
        .field("panelMobileUI", &UI::panelMobileUI)
        .field("panelPause", &UI::panelPause)
        .field("panelNoMagick", &UI::panelNoMagick)
        .field("panelHerosenses", &UI::panelHerosenses);
}
