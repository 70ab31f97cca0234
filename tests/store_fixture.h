// Helpers for the save store's fault tests: a game on a real save file, a folder of its own
// for each test, and looks at the file that go around the game (raw SQLite, raw bytes), so a
// check never mends or writes what it checks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/ads_sdk.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/store.h"
#include "progress/Player.h"

namespace jc::test {

// A fresh folder under the system's temporary one, removed with everything in it.
class SaveFolder {
  public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file() const { return path_ / "save.db"; }

  private:
    std::filesystem::path path_;
};

// The game as it runs: the store OpenSaveStore gives for the file, the engine on the headless
// backend, and the world, home and play screens of the level table. (What the store logs as it
// opens is echoed unless the test has turned the echo off.)
class SavedGame {
  public:
    explicit SavedGame(const std::filesystem::path& file, SqliteStoreSeam seam = {});
    // On a store of the test's own making, such as one that tells the test where it is.
    explicit SavedGame(std::unique_ptr<KeyValueStore> store);
    ~SavedGame();
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

    Engine& engine() { return *engine_; }
    KeyValueStore& store() { return *store_; }

    // Creates the world screen, which loads the level table (seeding it on a first run).
    void OpenWorldScreen();
    // Plays `level` from the table and takes "next" on its win panel, up to the frame in
    // which the scene changes.
    void WinLevel(int level, std::int64_t score, int stars);
    // The level table the game holds now, as its store would save it.
    Player StoredLevel(int level) const;

  private:
    HeadlessBackend backend_;
    std::unique_ptr<KeyValueStore> store_;
    OfflineAdsSdk ads_;
    std::unique_ptr<Engine> engine_;
};

// The save file with room for a test to step in: every call goes straight on to the file, and
// a test's own store overrides the calls it watches and then calls on to these.
class FileStoreInFront : public KeyValueStore {
  public:
    explicit FileStoreInFront(const std::filesystem::path& file) : file_(file) {}
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return file_.GetString(key, fallback);
    }
    int GetInt(std::string_view key, int fallback) const override {
        return file_.GetInt(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return file_.HasKey(key); }
    void SetString(std::string_view key, std::string_view value) override {
        file_.SetString(key, value);
    }
    void SetInt(std::string_view key, int value) override { file_.SetInt(key, value); }
    void DeleteKey(std::string_view key) override { file_.DeleteKey(key); }
    void MergeString(std::string_view key, TextMerge merge) override {
        file_.MergeString(key, std::move(merge));
    }
    bool isPersistent() const override { return true; }
    void BeginBatch() override { file_.BeginBatch(); }
    void EndBatch(bool commit) override { file_.EndBatch(commit); }

  private:
    SqliteStore file_;
};

// Another program with the save: a process of its own, made before the game opens the file
// (SQLite's locks do not survive a fork of a process that has the file open), that takes the
// file's exclusive lock when asked, says so over a pipe, and lets go when asked.
class LockingProcess {
  public:
    explicit LockingProcess(const std::filesystem::path& file);
    ~LockingProcess() { Release(); }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;
    // True once the other process holds the lock.
    bool Lock();
    void Release();

  private:
    bool Say(char word) const;
    int pid_ = -1;
    int ask_ = -1;
    int answer_ = -1;
};

// A first run on a new save file: the world screen seeds it, then level 1 is won with
// 50,000 points and 2 stars. What most fault tests begin from.
void MakeSave(const std::filesystem::path& file);

// SQLite's `PRAGMA integrity_check`: "ok", or its first complaint.
std::string IntegrityCheck(const std::filesystem::path& file);
// A stored text value read straight from the file, or "(none)".
std::string StoredText(const std::filesystem::path& file, const std::string& key);
// The file's bytes; "" when there is no file.
std::string FileBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace jc::test
