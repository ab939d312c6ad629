#pragma once

namespace engine {

/// The web build's player files. A page's file system lives in memory; the data folder (save,
/// settings, boards, kept runs) is kept in the browser's own storage (IndexedDB) by the page's
/// half of this class, BrowserStorage.js: it fills the folder from there before main runs, and
/// copies changes back when asked.
class BrowserStorage {
  public:
    /// Has the changes made to the data folder copied into the browser's storage. The copy runs
    /// in the background; a change made while one runs is copied by another right after it.
    /// FileAccess calls this after every file it writes or moves, as it flushes on the desktop.
    static void keep();
};

}  // namespace engine
