// The key-value store where the game keeps the player's progress and settings: text and
// integer values by key, with a default for an absent key. A text value read as an integer
// (or the other way round) reads as absent. Every write is committed before the call returns,
// except the writes of a StoreBatch, which are committed together when it ends.
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace jc {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // True when values outlive the process (a file), false for memory only.
    virtual bool isPersistent() const = 0;

    // Through StoreBatch. Writes from the outermost begin to its end reach the file in one
    // commit, all or none; `commit` false drops them from the file (they stay for this run).
    virtual void BeginBatch() {}
    virtual void EndBatch([[maybe_unused]] bool commit) {}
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
    bool isPersistent() const override { return false; }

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
};

}  // namespace jc
