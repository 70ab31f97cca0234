// The save in the browser's local storage: the same keys and values as the desktop's save file,
// one entry each, the text of a key under "jewels." + key and an integer under "jewels#" + key
// (local storage holds text only; the prefix keeps the kinds apart and the game's entries apart
// from whatever else the page's address keeps). Reads come from a copy in memory made when the
// store opens, and every write goes to the page before the call returns.
//
// The first write the browser refuses (storage full, or taken away while the game runs) ends
// writing for the page's life: play goes on with the values in memory, said once (E101), and
// the storage keeps the last values it took; a page given no storage at all opens on memory
// alone, said once (E100). A batch's writes go to the page together at its end, and one that
// is refused midway takes back those of the batch already written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace jc {

class WebStore : public MemoryStore {
  public:
    static constexpr std::string_view kTextPrefix = "jewels.";
    static constexpr std::string_view kIntegerPrefix = "jewels#";

    // Reads what the page's storage holds of the game's.
    WebStore();

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    bool isPersistent() const override { return opened_; }
    void BeginBatch() override;
    void EndBatch(bool commit) override;

    // Whether the page's storage takes writes now.
    bool writing() const { return opened_ && !detached_; }
    // Called by the page while the store opens, once for each stored value.
    void TakeStored(std::string_view key, std::string_view value, bool integer);

  private:
    // One write to the page, as it was and as it becomes (none: deleted).
    struct Write {
        std::string key;
        std::optional<Value> before;
        std::optional<Value> after;
    };
    void Change(std::string_view key, std::optional<Value> after);
    // False when the page refused it.
    bool Send(const std::string& key, const std::optional<Value>& value);
    void Refused(const std::string& key);

    bool opened_ = false;
    bool detached_ = false;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::vector<Write> batch_;
};

}  // namespace jc
