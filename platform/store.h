// The key-value store where the game keeps the player's progress and settings: text and
// integer values by key, with a default for an absent key. A text value read as an integer
// (or the other way round) reads as absent. Every write is committed before the call returns,
// except the writes of a StoreBatch, which are committed together when it ends.
//
// Two copies of the game may share one save. A value both may change and each must keep the
// other's part of (the level table, the best classic score) is written with MergeString: the
// store hands the merge what it holds at that moment, and nothing comes between that read
// and the write.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace jc {

// What the store tells whoever watches its saves (the window's notice): a save that did not
// reach the file, and the first one that did after that.
enum class SaveNews { NotSaved, SavedAgain };

class KeyValueStore {
  public:
    // What a key is to hold, from what it holds now (none when absent, or not text). The view
    // lasts for the call only.
    using TextMerge = std::function<std::string(std::optional<std::string_view> stored)>;

    virtual ~KeyValueStore() = default;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Stores merge(what the save holds under `key` now): read and write are one step, which
    // no other copy of the game on the same save comes between. A store that cannot write
    // now keeps the merge and applies it again, to what it finds then, when it next writes.
    // A later merge of the same key takes the place of one still waiting, so a merge must
    // carry all this copy holds of the value (a whole table, not one step of it).
    virtual void MergeString(std::string_view key, TextMerge merge) = 0;
    // True when values outlive the process (a file), false for memory only.
    virtual bool isPersistent() const = 0;
    // Told after each save the file did not take, and after the first one it took again.
    void SetSaveWatcher(std::function<void(SaveNews)> watcher) { watcher_ = std::move(watcher); }

    // Through StoreBatch. Writes from the outermost begin to its end reach the file in one
    // commit, all or none; `commit` false drops them from the file (they stay for this run).
    virtual void BeginBatch() {}
    virtual void EndBatch([[maybe_unused]] bool commit) {}

  protected:
    void Tell(SaveNews news) const {
        if (watcher_) watcher_(news);
    }

  private:
    std::function<void(SaveNews)> watcher_;
};

// Groups the writes made while it lives into one commit, so a process that dies before it ends
// leaves none of them. Batches nest: only the outermost one commits. Left by an exception, it
// commits nothing. Only for writes that are sound together or not at all.
class StoreBatch {
  public:
    explicit StoreBatch(KeyValueStore& store)
        : store_(store), exceptions_(std::uncaught_exceptions()) {
        store_.BeginBatch();
    }
    ~StoreBatch() { store_.EndBatch(std::uncaught_exceptions() == exceptions_); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

  private:
    KeyValueStore& store_;
    int exceptions_;
};

// Values in memory only: tests, and the fallback when the save file cannot be used.
class MemoryStore : public KeyValueStore {
  public:
    using Value = std::variant<std::string, int>;

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    bool HasKey(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void MergeString(std::string_view key, TextMerge merge) override;
    bool isPersistent() const override { return false; }
    // The text under `key`, none when absent or an integer; valid until the key next changes.
    std::optional<std::string_view> Text(std::string_view key) const;

  protected:
    std::map<std::string, Value, std::less<>> values_;
};

// The running engine's store.
class Store {
  public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static bool HasKey(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void DeleteKey(std::string_view key);
    static void MergeString(std::string_view key, KeyValueStore::TextMerge merge);
};

}  // namespace jc
