// What a save store on storage that may refuse a save keeps and says, whatever the storage (the
// SQLite file, the browser's local storage): this copy's values in memory, the changes the
// storage has not taken yet, the batches, and the log lines and notices of a refusal. A
// refused save stays waiting in memory, said once (E101); every later save offers the storage
// everything waiting, in one batch, all or none; the first batch taken after a refusal is said
// once (E107); what still waits as the game ends gets one last try, and is said lost (E108)
// when even that is refused. The backend only writes a batch and words the lines.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/log.h"
#include "platform/store.h"

namespace jc {

// A change of this copy's that the storage has not taken yet. A write stores the value the key
// holds in memory when it goes to the storage; a merge is applied to what the storage holds
// then. `note` is what the backend noted as the first merge of those waiting was made (the
// SQLite store: memory's text before it); a later merge of the key keeps it.
template <class MergeNote>
struct PendingChange {
    enum class Kind { Write, Delete, Merge };
    Kind kind = Kind::Write;
    KeyValueStore::TextMerge merge;
    MergeNote note{};
};

// The log's lines, in the storage's own words.
struct RetryLines {
    std::function<std::string(const std::string& why)> refused;  // E101, with WriteBatch's why
    std::string takesSavesAgain;                                 // E107
    std::string lostAtTheEnd;                                    // E108
    std::string batchLeftEarly;                                  // E101, once
};

template <class MergeNote>
class RetryingStore : public KeyValueStore {
  public:
    using Change = PendingChange<MergeNote>;
    using Changes = std::map<std::string, Change, std::less<>>;

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return memory_.GetString(key, fallback);
    }
    int GetInt(std::string_view key, int fallback) const override {
        return memory_.GetInt(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return memory_.HasKey(key); }
    void SetString(std::string_view key, std::string_view value) override {
        memory_.SetString(key, value);
        Keep(key, {Change::Kind::Write, {}, {}});
    }
    void SetInt(std::string_view key, int value) override {
        memory_.SetInt(key, value);
        Keep(key, {Change::Kind::Write, {}, {}});
    }
    void DeleteKey(std::string_view key) override {
        memory_.DeleteKey(key);
        Keep(key, {Change::Kind::Delete, {}, {}});
    }
    void MergeString(std::string_view key, TextMerge merge) override {
        Change change{Change::Kind::Merge, merge, NoteMerge(key)};
        memory_.MergeString(key, std::move(merge));
        Keep(key, std::move(change));
    }
    // The writes until the outermost batch ends are saved in one batch.
    void BeginBatch() override {
        if (batchDepth_++ > 0) return;
        batchSpoiled_ = false;
        batchChanged_ = false;
        pendingBeforeBatch_ = pending_;
    }
    void EndBatch(bool commit) override {
        // An inner batch left early spoils the outer one too: its writes are part of it.
        if (!commit) {
            if (!batchSpoiled_)
                Log::Once(LogCode::StoreWriteFailed, "(batch)", lines_.batchLeftEarly);
            batchSpoiled_ = true;
        }
        if (--batchDepth_ > 0) return;
        if (batchSpoiled_)
            pending_ = std::move(pendingBeforeBatch_);
        else if (batchChanged_)
            Save(false);
        pendingBeforeBatch_.clear();
        batchSpoiled_ = false;
        batchChanged_ = false;
    }

    // From a save the storage refused until the first one it takes again.
    bool refusing() const { return refusing_; }
    // The game is ending: what still waits gets one last try, which may wait for the storage
    // as a first try does, so what was won while it refused is not lost to a lock that has
    // gone since.
    void LastTry() {
        if (!writable_ || pending_.empty()) return;
        batchDepth_ = 0;
        Save(true);
        if (!pending_.empty()) Log::Write(LogCode::StoreLostAtExit, lines_.lostAtTheEnd);
    }

  protected:
    explicit RetryingStore(RetryLines lines) : lines_(std::move(lines)) {}

    // Writes every change, all or none: none when the storage took them all, else why not (and
    // none of them is in it). `merged` gets the text each merge wrote, which memory takes once
    // the batch is in. `wait`: the storage may be waited for (a lock to go); not after a
    // refusal, until a batch gets through, but at the last try.
    virtual std::optional<std::string> WriteBatch(const Changes& changes,
                                                  std::map<std::string, std::string>& merged,
                                                  bool wait) = 0;
    // What to keep of memory as the first merge of a key waiting is made.
    virtual MergeNote NoteMerge([[maybe_unused]] std::string_view key) const { return {}; }
    // The storage can take no save at all: values live in memory only, and each save is told
    // to the watcher as one that reached no storage.
    void KeepInMemoryOnly() { writable_ = false; }

    MemoryStore memory_;  // this copy's values: the storage's as opened, with its changes since

  private:
    // Remembers the change and, outside a batch, saves.
    void Keep(std::string_view key, Change change) {
        if (!writable_) {
            Tell(SaveNews::NotSaved);
            return;
        }
        const auto it = pending_.find(key);
        if (it == pending_.end()) {
            pending_.emplace(std::string(key), std::move(change));
        } else if (change.kind == Change::Kind::Merge && it->second.kind != Change::Kind::Merge) {
            // Memory holds the written value with the merge applied: that is the value to write.
            it->second = {Change::Kind::Write, {}, {}};
        } else {
            if (change.kind == Change::Kind::Merge) change.note = std::move(it->second.note);
            it->second = std::move(change);
        }
        if (batchDepth_ > 0) {
            batchChanged_ = true;
            return;
        }
        Save(false);
    }

    void Save(bool lastTry) {
        if (pending_.empty()) return;
        std::map<std::string, std::string> merged;
        if (const std::optional<std::string> why =
                WriteBatch(pending_, merged, !refusing_ || lastTry)) {
            if (!refusing_) {
                refusing_ = true;
                Log::Write(LogCode::StoreWriteFailed, lines_.refused(*why));
            }
            Tell(SaveNews::NotSaved);
            return;
        }
        // The storage may hold more than memory did: another copy's part of a merged value.
        for (const auto& [key, text] : merged)
            memory_.SetString(key, text);
        pending_.clear();
        if (!refusing_) return;
        refusing_ = false;
        Log::Write(LogCode::StoreWritesResumed, lines_.takesSavesAgain);
        Tell(SaveNews::SavedAgain);
    }

    RetryLines lines_;
    Changes pending_;
    Changes pendingBeforeBatch_;  // what a batch left early puts back
    int batchDepth_ = 0;
    bool batchSpoiled_ = false;
    bool batchChanged_ = false;
    bool writable_ = true;
    bool refusing_ = false;
};

}  // namespace jc
