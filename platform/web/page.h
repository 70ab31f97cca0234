// The page's side of the browser backend, as C functions: they are written in JavaScript
// (library_jewels.js), which Emscripten links in. Strings go as an address and a length in
// bytes of UTF-8; nothing here keeps a pointer beyond the call.
#pragma once

#include <cstdint>

extern "C" {

// The page's canvas, pointer, keys and visibility report to `backend` from now on (through the
// jc_web_* functions of web_backend.cpp); its size is reported at once.
void jc_page_attach(void* backend);
// Frames: jc_web_frame once per animation frame from now on, while the page is visible.
void jc_page_start_frames();
void jc_page_stop_frames();
// The run is over: the page says so.
void jc_page_run_ended(double frames);

// Pictures. A sprite's number and its path under the assets ("Sprites/bg1"), told once.
void jc_page_name_sprite(int number, const char* name, int length);
// Draws `count` operations (WebOp) over the whole canvas; the view's box inside it and whether
// the screen has bars beside it, which show the operations marked InBars. Returns how many
// pictures were not ready yet.
int jc_page_draw(const void* ops, int count, int viewX, int viewY, int viewWidth, int viewHeight,
                 int bars);

// Sound. The rate clips are to be made at; 0 when the page has no Web Audio.
int jc_page_audio_rate();
// Whether the page's sound has started (browsers wait for the player's first tap).
int jc_page_audio_running();
void jc_page_audio_make(int clip, const float* samples, int count);
void jc_page_audio_once(int clip, float volume);
void jc_page_audio_loop(int voice, int clip, float volume, int muted);
void jc_page_audio_mute(int voice, float volume, int muted);
void jc_page_audio_stop(int voice);

// Storage. Hands every value the game stored to `store` (through jc_web_store_value, in
// web_store.cpp), and calls jc_web_store_last_try(store) when the page goes away, until
// jc_page_store_close; 0 when the browser gives the page no storage.
int jc_page_store_open(void* store);
void jc_page_store_close(void* store);
// An entry's length in bytes of UTF-8, -1 when there is none; its text into `out`.
int jc_page_store_length(const char* name, int nameLength);
void jc_page_store_get(const char* name, int nameLength, char* out, int length);
// 0 when written; else the storage refused it (full, or taken away).
int jc_page_store_set(const char* name, int nameLength, const char* text, int textLength);
void jc_page_store_delete(const char* name, int nameLength);
}
