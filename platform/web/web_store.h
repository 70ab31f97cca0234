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
// saves (the page's notice) hears of each save that did not reach the storage. What waits, and
// what is said of it, is platform/retrying_store.h's; this store writes it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/retrying_store.h"
#include "platform/store.h"

namespace jc {

// A merge on local storage keeps nothing of memory: the storage is read again as it is written.
struct NoMergeNote {};

class WebStore : public RetryingStore<NoMergeNote> {
  public:
    static constexpr std::string_view kTextPrefix = "jewels.";
    static constexpr std::string_view kIntegerPrefix = "jewels#";

    // Reads what the page's storage holds of the game's.
    WebStore();
    ~WebStore() override;
    WebStore(const WebStore&) = delete;
    WebStore& operator=(const WebStore&) = delete;

    bool isPersistent() const override { return opened_; }

    // Called by the page while the store opens, once for each stored value.
    void TakeStored(std::string_view key, std::string_view value, bool integer);

  private:
    // One entry of the storage as it was before a save began, to put back if the save fails.
    struct Entry {
        std::string name;
        std::optional<std::string> text;
    };
    // Writes the changes in order and puts back what it wrote when one is refused; the
    // refused key is the why.
    std::optional<std::string> WriteBatch(const Changes& changes,
                                          std::map<std::string, std::string>& merged,
                                          bool wait) override;
    // Writes one change of WriteBatch's; false when the storage refused it. `undo` gets what
    // the entries held before.
    bool Write(const std::string& key, const Change& change, std::vector<Entry>& undo,
               std::map<std::string, std::string>& merged);

    bool opened_ = false;
};

}  // namespace jc
