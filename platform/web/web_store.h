// The save in the browser's local storage: the same keys and values as the desktop's save file,
// one entry each, the text of a key under "jewels." + key and an integer under "jewels#" + key
// (local storage holds text only; the prefix keeps the kinds apart and the game's entries apart
// from whatever else the page's address keeps). Reads come from a copy in memory made when the
// store opens; every save goes to the storage before the call returns, and a merge
// (MergeString) is applied to what the storage holds at that moment, so another tab of the game
// on the same storage keeps what it saved meanwhile.
//
// A save the storage refuses (full, or taken away while the game runs) is kept in memory and
// said once (E101); every later save tries the storage again with everything still waiting,
// all or none, and the first that gets through is said too (E107). The page's last moment
// (pagehide) gives what still waits one last try, and what is lost even then is said (E108).
// A page given no storage at all plays on memory alone, said once (E100). Whoever watches the
// saves (the page's notice) hears of each save that did not reach the storage.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/store.h"

namespace jc {

class WebStore : public KeyValueStore {
  public:
    static constexpr std::string_view kTextPrefix = "jewels.";
    static constexpr std::string_view kIntegerPrefix = "jewels#";

    // Reads what the page's storage holds of the game's.
    WebStore();
    ~WebStore() override;
    WebStore(const WebStore&) = delete;
    WebStore& operator=(const WebStore&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    bool HasKey(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void MergeString(std::string_view key, TextMerge merge) override;
    bool isPersistent() const override { return opened_; }
    void BeginBatch() override;
    void EndBatch(bool commit) override;

    // From a save the storage refused until the first one it takes again.
    bool refusing() const { return refusing_; }
    // Called by the page while the store opens, once for each stored value.
    void TakeStored(std::string_view key, std::string_view value, bool integer);
    // The page is going away: what still waits gets its last try.
    void LastTry();

  private:
    struct Pending {
        enum class Kind { Write, Delete, Merge };
        Kind kind = Kind::Write;
        TextMerge merge;
    };
    // One entry of the storage as it was before a save began, to put back if the save fails.
    struct Entry {
        std::string name;
        std::optional<std::string> text;
    };
    void Change(std::string_view key, Pending change);
    void Save();
    // Writes one change of Save's; false when the storage refused it. `undo` gets what the
    // entries held before.
    bool Write(const std::string& key, const Pending& change, std::vector<Entry>& undo,
               std::map<std::string, std::string>& merged);
    void Refused(const std::string& key);

    MemoryStore memory_;
    std::map<std::string, Pending, std::less<>> pending_;
    std::map<std::string, Pending, std::less<>> pendingBeforeBatch_;
    int batchDepth_ = 0;
    bool batchSpoiled_ = false;
    bool batchChanged_ = false;
    bool opened_ = false;
    bool refusing_ = false;
};

}  // namespace jc
