// The save on local storage. A key is stored under one prefix at a time: writing it as text
// removes its integer entry and the other way round, as a value of the SQLite file has one kind.
#include "platform/web/web_store.h"

#include <cstdint>
#include <cstdlib>

#include "platform/log.h"
#include "platform/web/page.h"

extern "C" {
// The page hands over each stored value while jc_page_store_open runs.
__attribute__((used, visibility("default"))) void jc_web_store_value(void* store, const char* key,
                                                                     int keyLength,
                                                                     const char* value,
                                                                     int valueLength, int integer) {
    static_cast<jc::WebStore*>(store)->TakeStored(
        std::string_view(key, static_cast<std::size_t>(keyLength)),
        std::string_view(value, static_cast<std::size_t>(valueLength)), integer != 0);
}
}

namespace jc {

namespace {

std::string Entry(std::string_view prefix, std::string_view key) {
    std::string entry(prefix);
    entry += key;
    return entry;
}

}  // namespace

WebStore::WebStore() {
    opened_ = jc_page_store_open(this) != 0;
    if (!opened_)
        Log::Write(LogCode::StoreUnavailable,
                   "this browser gives the page no storage; progress is kept in memory until the "
                   "page is closed");
}

void WebStore::TakeStored(std::string_view key, std::string_view value, bool integer) {
    if (!integer) {
        values_.insert_or_assign(std::string(key), Value(std::string(value)));
        return;
    }
    // Only the integers the game wrote: digits with an optional sign, within an int.
    const std::string digits(value);
    char* end = nullptr;
    const long long n = std::strtoll(digits.c_str(), &end, 10);
    if (!digits.empty() && end && *end == '\0' && n >= INT32_MIN && n <= INT32_MAX)
        values_.insert_or_assign(std::string(key), Value(static_cast<int>(n)));
}

bool WebStore::Send(const std::string& key, const std::optional<Value>& value) {
    const std::string text = Entry(kTextPrefix, key), integer = Entry(kIntegerPrefix, key);
    if (!value) {
        jc_page_store_delete(text.data(), static_cast<int>(text.size()));
        jc_page_store_delete(integer.data(), static_cast<int>(integer.size()));
        return true;
    }
    if (const auto* s = std::get_if<std::string>(&*value)) {
        if (jc_page_store_set(text.data(), static_cast<int>(text.size()), s->data(),
                              static_cast<int>(s->size()), 0) != 0)
            return false;
        jc_page_store_delete(integer.data(), static_cast<int>(integer.size()));
        return true;
    }
    const std::string n = std::to_string(std::get<int>(*value));
    if (jc_page_store_set(integer.data(), static_cast<int>(integer.size()), n.data(),
                          static_cast<int>(n.size()), 1) != 0)
        return false;
    jc_page_store_delete(text.data(), static_cast<int>(text.size()));
    return true;
}

void WebStore::Refused(const std::string& key) {
    if (detached_) return;
    detached_ = true;
    Log::Write(LogCode::StoreWriteFailed,
               "the browser's storage refused to keep '" + key +
                   "' (full, or taken away); from now on progress is kept in memory until the "
                   "page is closed, and the storage keeps what it held");
}

void WebStore::Change(std::string_view key, std::optional<Value> after) {
    Write w{std::string(key), std::nullopt, after};
    if (const auto it = values_.find(key); it != values_.end()) w.before = it->second;
    if (after)
        values_.insert_or_assign(w.key, *after);
    else
        MemoryStore::DeleteKey(key);
    if (!writing() || (batchDepth_ > 0 && batchFailed_)) return;
    if (batchDepth_ > 0) {
        batch_.push_back(std::move(w));
        return;
    }
    if (!Send(w.key, w.after)) Refused(w.key);
}

void WebStore::SetString(std::string_view key, std::string_view value) {
    Change(key, Value(std::string(value)));
}

void WebStore::SetInt(std::string_view key, int value) {
    Change(key, Value(value));
}

void WebStore::DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

void WebStore::BeginBatch() {
    if (batchDepth_++ == 0) {
        batchFailed_ = false;
        batch_.clear();
    }
}

void WebStore::EndBatch(bool commit) {
    // An inner batch left early spoils the outer one too: its writes are part of it.
    if (!commit) batchFailed_ = true;
    if (--batchDepth_ > 0) return;
    std::vector<Write> writes = std::move(batch_);
    batch_.clear();
    if (batchFailed_ || !writing()) {
        if (batchFailed_ && writing() && !writes.empty())
            Log::Once(LogCode::StoreWriteFailed, "(batch)",
                      "a group of saves was not written to the browser's storage: left before "
                      "its end; they are kept until the page is closed");
        batchFailed_ = false;
        return;
    }
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (Send(writes[i].key, writes[i].after)) continue;
        // All or none: what this batch already wrote goes back, last first.
        for (std::size_t j = i; j-- > 0;)
            Send(writes[j].key, writes[j].before);
        Refused(writes[i].key);
        break;
    }
}

}  // namespace jc
