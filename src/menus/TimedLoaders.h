/*
 * Holds the table of timed loaders and turns each row into a class of its own. The template takes
 * the row object itself as its argument, and the loader keeps a reference to it, which stays valid
 * because the rows live as long as the program. A row's operation name is used twice, once to
 * register loadScene and once to schedule it, so the two cannot differ. A new loader needs both a
 * row and a using line below, since a row alone makes no class.
 */
#pragma once
#include "menus/TimedLoader.h"

/// Every timed loader of the game, one row a class: how long its scene stays and what it loads
/// then. Logo scenes lead to the menu; intro and lesson scenes lead into a level or a lesson.
namespace loaderTimings {
// clang-format off
inline constexpr LoaderTiming logo              {"logo",              2.9f,  "logoDelay",  "Menu"};
// The values after the class name equal those of the row above, yet this gives a separate type,
// because the template tells rows apart by object and not by content.
inline constexpr LoaderTiming logos             {"logos",             2.9f,  "logoDelay",  "Menu"};
// The operation name changes here from "logoDelay" to "logosDelay". It only has to be consistent
// within its row, and it runs the same loadScene either way.
inline constexpr LoaderTiming LogoLoader        {"LogoLoader",        2.9f,  "logosDelay", "Menu"};
// The longest wait in the table: 35.9 s of game time before "Menu" loads.
inline constexpr LoaderTiming MenuLoader        {"MenuLoader",        35.9f, "logosDelay", "Menu"};
inline constexpr LoaderTiming IntroLoader       {"IntroLoader",       1.9f,  "logosDelay", "FlyingLessons"};
// The scene is the text "1", a scene name and not a number. The digit in a class name does not
// give the scene: this row leads to "1", while IntroLoader3 leads to "3".
inline constexpr LoaderTiming introLoader2      {"introLoader2",      1.9f,  "logosDelay", "1"};
inline constexpr LoaderTiming IntroLoader3      {"IntroLoader3",      1.9f,  "logosDelay", "3"};
inline constexpr LoaderTiming IntroLoader4      {"IntroLoader4",      1.9f,  "logosDelay", "4"};
inline constexpr LoaderTiming IntroLoader5      {"IntroLoader5",      1.9f,  "logosDelay", "5"};
inline constexpr LoaderTiming IntroLoader6      {"IntroLoader6",      1.9f,  "logosDelay", "6"};
inline constexpr LoaderTiming IntroLoader7      {"IntroLoader7",      1.9f,  "logosDelay", "7"};
// Stays 7.9 s, six seconds longer than the 1.9 s intro rows above.
inline constexpr LoaderTiming IntroLoaderLesson {"IntroLoaderLesson", 7.9f,  "logosDelay", "2"};
inline constexpr LoaderTiming lessonLoader      {"lessonLoader",      7.9f,  "logosDelay", "9"};
inline constexpr LoaderTiming introLoaderVesk1  {"introLoaderVesk1",  1.9f,  "logosDelay", "8"};
inline constexpr LoaderTiming introLoaderVesk2  {"introLoaderVesk2",  7.9f,  "logosDelay", "FlyingLessons1"};
inline constexpr LoaderTiming introLoaderVesk3  {"introLoaderVesk3",  1.9f,  "logosDelay", "10"};
inline constexpr LoaderTiming introLoaderVesk4  {"introLoaderVesk4",  1.9f,  "logosDelay", "11"};
inline constexpr LoaderTiming introLoaderVesk5  {"introLoaderVesk5",  1.9f,  "logosDelay", "2"};
inline constexpr LoaderTiming introLoaderVesk6  {"introLoaderVesk6",  1.9f,  "logosDelay", "13"};
inline constexpr LoaderTiming introLoaderVesk7  {"introLoaderVesk7",  1.9f,  "logosDelay", "14"};
// clang-format on
}  // namespace loaderTimings

using logo = TimedLoaderOf<loaderTimings::logo>;
using logos = TimedLoaderOf<loaderTimings::logos>;
using LogoLoader = TimedLoaderOf<loaderTimings::LogoLoader>;
using MenuLoader = TimedLoaderOf<loaderTimings::MenuLoader>;
using IntroLoader = TimedLoaderOf<loaderTimings::IntroLoader>;
using introLoader2 = TimedLoaderOf<loaderTimings::introLoader2>;
using IntroLoader3 = TimedLoaderOf<loaderTimings::IntroLoader3>;
using IntroLoader4 = TimedLoaderOf<loaderTimings::IntroLoader4>;
using IntroLoader5 = TimedLoaderOf<loaderTimings::IntroLoader5>;
using IntroLoader6 = TimedLoaderOf<loaderTimings::IntroLoader6>;
using IntroLoader7 = TimedLoaderOf<loaderTimings::IntroLoader7>;
using IntroLoaderLesson = TimedLoaderOf<loaderTimings::IntroLoaderLesson>;
using lessonLoader = TimedLoaderOf<loaderTimings::lessonLoader>;
using introLoaderVesk1 = TimedLoaderOf<loaderTimings::introLoaderVesk1>;
using introLoaderVesk2 = TimedLoaderOf<loaderTimings::introLoaderVesk2>;
using introLoaderVesk3 = TimedLoaderOf<loaderTimings::introLoaderVesk3>;
using introLoaderVesk4 = TimedLoaderOf<loaderTimings::introLoaderVesk4>;
using introLoaderVesk5 = TimedLoaderOf<loaderTimings::introLoaderVesk5>;
using introLoaderVesk6 = TimedLoaderOf<loaderTimings::introLoaderVesk6>;
using introLoaderVesk7 = TimedLoaderOf<loaderTimings::introLoaderVesk7>;
