// What both save stores keep and say when their storage refuses saves
// (platform/retrying_store.h), on a storage of the test's own that takes or refuses each batch
// as told and remembers every batch it was offered.
#include "platform/retrying_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace jc {
namespace {

// One batch as the storage was offered it: "KEY:kind" for each change (a merge with the
// number of the merge it noted), and whether it might wait.
struct Offer {
    std::vector<std::string> changes;
    bool wait = false;
};

// The merge's note is the merge's number, counted from 1.
class TestStore final : public RetryingStore<int> {
  public:
    TestStore()
        : RetryingStore({[](const std::string& why) { return "refused: " + why; }, "takes again",
                         "lost", "batch left"}) {
        SetSaveWatcher([this](SaveNews n) { news.push_back(n); });
    }
    ~TestStore() override { SetSaveWatcher(nullptr); }
    bool isPersistent() const override { return true; }

    bool refuses = false;
    std::map<std::string, std::string> storage;  // what the storage holds, text of every kind
    std::vector<Offer> offers;
    std::vector<SaveNews> news;

  private:
    std::optional<std::string> WriteBatch(const Changes& changes,
                                          std::map<std::string, std::string>& merged,
                                          bool wait) override {
        Offer offer{{}, wait};
        for (const auto& [key, change] : changes)
            offer.changes.push_back(key + (change.kind == Change::Kind::Write ? ":write"
                                           : change.kind == Change::Kind::Delete
                                               ? ":delete"
                                               : ":merge" + std::to_string(change.note)));
        offers.push_back(offer);
        if (refuses) return "full";
        for (const auto& [key, change] : changes) {
            if (change.kind == Change::Kind::Delete) {
                storage.erase(key);
            } else if (change.kind == Change::Kind::Merge) {
                const auto it = storage.find(key);
                merged[key] = storage[key] =
                    change.merge(it == storage.end() ? std::nullopt
                                                     : std::optional<std::string_view>(it->second));
            } else {
                storage[key] = memory_.HasKey(key) && !memory_.Text(key)
                                   ? std::to_string(memory_.GetInt(key, 0))
                                   : memory_.GetString(key, "");
            }
        }
        return std::nullopt;
    }
    int NoteMerge(std::string_view) const override { return ++merges_; }

    mutable int merges_ = 0;
};

KeyValueStore::TextMerge Append(const std::string& tail) {
    return [tail](std::optional<std::string_view> stored) {
        return std::string(stored.value_or("")) + tail;
    };
}

int Count(const std::vector<SaveNews>& news, SaveNews which) {
    return static_cast<int>(std::count(news.begin(), news.end(), which));
}

class RetryingStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
};

TEST_F(RetryingStoreTest, ARefusedSaveWaitsAndEverySaveAfterItOffersAllThatWaitsUntilOneIsTaken) {
    // Test that a refused save is said once (E101, with the storage's why) however many saves
    // the storage refuses after it, that each of those offers everything waiting in one batch,
    // without waiting, that the first batch taken is said once (E107) and told to the watcher,
    // and that saves after it offer only their own change, waiting again.
    TestStore store;
    store.SetString("a", "1");
    store.refuses = true;
    store.SetString("b", "2");
    store.SetInt("c", 3);
    store.MergeString("d", Append("x"));
    EXPECT_TRUE(store.refusing());
    EXPECT_EQ(store.GetInt("c", 0), 3) << "memory keeps what the storage refused";
    store.refuses = false;
    store.SetString("e", "5");
    store.SetString("f", "6");

    ASSERT_EQ(store.offers.size(), 6u);
    const std::vector<std::vector<std::string>> offered = {
        {"a:write"},
        {"b:write"},
        {"b:write", "c:write"},
        {"b:write", "c:write", "d:merge1"},
        {"b:write", "c:write", "d:merge1", "e:write"},
        {"f:write"}};
    const bool waits[] = {true, true, false, false, false, true};
    for (std::size_t i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(store.offers[i].changes, offered[i]) << "save " << i;
        EXPECT_EQ(store.offers[i].wait, waits[i]) << "save " << i;
    }
    EXPECT_EQ(store.storage,
              (std::map<std::string, std::string>{
                  {"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "x"}, {"e", "5"}, {"f", "6"}}));
    EXPECT_FALSE(store.refusing());
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 1);
    EXPECT_EQ(Log::Entries().front().text, "refused: full");
    EXPECT_EQ(Log::Count(LogCode::StoreWritesResumed), 1);
    EXPECT_EQ(Count(store.news, SaveNews::NotSaved), 3);
    EXPECT_EQ(Count(store.news, SaveNews::SavedAgain), 1);
}

TEST_F(RetryingStoreTest, WhatStillWaitsAtTheEndGetsOneLastTryThatMayWait) {
    // Test that the last try offers everything still waiting, allowed to wait, and says it
    // lost (E108) only when the storage refuses that too; with nothing waiting it offers nothing.
    for (const bool refusesAtTheEnd : {false, true}) {
        SCOPED_TRACE(refusesAtTheEnd);
        Log::Clear();
        TestStore store;
        store.refuses = true;
        store.SetString("a", "1");
        store.SetString("b", "2");
        store.refuses = refusesAtTheEnd;
        store.LastTry();
        ASSERT_EQ(store.offers.size(), 3u);
        EXPECT_EQ(store.offers.back().changes, (std::vector<std::string>{"a:write", "b:write"}));
        EXPECT_TRUE(store.offers.back().wait);
        EXPECT_EQ(store.storage.size(), refusesAtTheEnd ? 0u : 2u);
        EXPECT_EQ(Log::Count(LogCode::StoreLostAtExit), refusesAtTheEnd ? 1 : 0);
        EXPECT_EQ(Log::Count(LogCode::StoreWritesResumed), refusesAtTheEnd ? 0 : 1);
    }
    TestStore taken;
    taken.SetString("a", "1");
    taken.LastTry();
    EXPECT_EQ(taken.offers.size(), 1u);
}

TEST_F(RetryingStoreTest, ALaterChangeOfAKeyTakesTheWaitingOnesPlace) {
    // Test that while the storage refuses, a key waits with one change: a merge after a write
    // is a write of memory's merged value, a merge after a merge keeps the first one's note,
    // and a write or a delete after anything is itself.
    TestStore store;
    store.refuses = true;
    store.SetString("w", "1");
    store.MergeString("w", Append("+"));
    store.MergeString("m", Append("a"));
    store.MergeString("m", Append("ab"));
    store.MergeString("s", Append("a"));
    store.SetString("s", "set");
    store.SetString("x", "1");
    store.DeleteKey("x");
    EXPECT_EQ(store.offers.back().changes,
              (std::vector<std::string>{"m:merge2", "s:write", "w:write", "x:delete"}));
    store.refuses = false;
    store.SetInt("y", 7);
    EXPECT_EQ(store.storage, (std::map<std::string, std::string>{
                                 {"m", "ab"}, {"s", "set"}, {"w", "1+"}, {"y", "7"}}));
}

TEST_F(RetryingStoreTest, ABatchIsOfferedOnceAtItsEndAndOneLeftEarlyOffersNothing) {
    // Test that the writes of a batch, nested ones included, reach the storage in one offer as
    // the outermost ends, and that a batch left early offers nothing, says so once, and leaves
    // waiting only what waited before it.
    TestStore store;
    {
        StoreBatch outer(store);
        store.SetString("a", "1");
        {
            StoreBatch inner(store);
            store.SetString("b", "2");
        }
        EXPECT_TRUE(store.offers.empty());
    }
    ASSERT_EQ(store.offers.size(), 1u);
    EXPECT_EQ(store.offers[0].changes, (std::vector<std::string>{"a:write", "b:write"}));

    store.refuses = true;
    store.SetString("c", "3");
    for (int i = 0; i < 2; ++i) {
        store.BeginBatch();
        store.SetString("d", "4");
        store.EndBatch(false);
    }
    EXPECT_EQ(store.offers.size(), 2u);
    EXPECT_EQ(store.GetString("d", ""), "4") << "kept for this run";
    EXPECT_EQ(Log::Count(LogCode::StoreWriteFailed), 2);  // the refusal, and the batch once
    store.refuses = false;
    store.SetString("e", "5");
    EXPECT_EQ(store.offers.back().changes, (std::vector<std::string>{"c:write", "e:write"}));
}

}  // namespace
}  // namespace jc
