#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace nc::savefile {

// Compact JSON text written over a string from its start, byte for byte as RapidJSON's Writer
// writes it (the same escapes, the same numbers), without its bookkeeping per value: the save's
// layout is fixed, so a single flag knows whether a comma is due. The string's old text is only
// room, so a string kept from the last save is written over without being cleared or filled
// again; it is cut to the new text when the JsonText goes.
//
// Each value is written through a local cursor: a store through a char pointer may change any
// object, so writing through the member would reload it after every byte.
class JsonText {
  public:
    explicit JsonText(std::string& out) : out_(out) { place(0); }
    ~JsonText() { out_.resize(used()); }
    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;

    // Room for a text of `bytes` in all, so that a new string is not moved as it grows.
    void reserve(std::size_t bytes) {
        const std::size_t used = this->used();
        out_.reserve(bytes);
        place(used);
    }
    std::size_t used() const { return static_cast<std::size_t>(at_ - out_.data()); }

    void startObject() { open('{'); }
    void endObject() { close('}'); }
    void startArray() { open('['); }
    void endArray() { close(']'); }

    void key(std::string_view name) {
        string(name);
        room(1);
        *at_++ = ':';
        first_ = true;
    }

    [[gnu::always_inline]] void boolean(bool flag) {
        char* at = comma(5);
        if (flag) {
            std::memcpy(at, "true", 4);
            at_ = at + 4;
        } else {
            std::memcpy(at, "false", 5);
            at_ = at + 5;
        }
    }
    void null() {
        char* at = comma(4);
        std::memcpy(at, "null", 4);
        at_ = at + 4;
    }
    [[gnu::always_inline]] void integer(int number) {
        char* at = comma(11);
        if (number < 0) {
            *at++ = '-';
        }
        // Unsigned, so that the lowest int has a magnitude too.
        const unsigned magnitude =
            number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        // Most of a city's numbers have one to three digits.
        if (magnitude < 10) {
            *at++ = static_cast<char>('0' + magnitude);
        } else if (magnitude < 100) {
            std::memcpy(at, pairs + 2 * magnitude, 2);
            at += 2;
        } else if (magnitude < 1000) {
            *at = static_cast<char>('0' + magnitude / 100);
            std::memcpy(at + 1, pairs + 2 * (magnitude % 100), 2);
            at += 3;
        } else {
            at = std::to_chars(at, at + 10, magnitude).ptr;
        }
        at_ = at;
    }
    // A number already in JSON's form.
    void number(std::string_view text) {
        char* at = comma(text.size());
        std::memcpy(at, text.data(), text.size());
        at_ = at + text.size();
    }

    void string(std::string_view text) {
        char* at = comma(2 + 6 * text.size());
        *at++ = '"';
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            const char escape = escapes[byte];
            if (escape == 0) {
                *at++ = c;
                continue;
            }
            *at++ = '\\';
            *at++ = escape;
            if (escape == 'u') {
                *at++ = '0';
                *at++ = '0';
                *at++ = "0123456789ABCDEF"[byte >> 4];
                *at++ = "0123456789ABCDEF"[byte & 0xf];
            }
        }
        *at++ = '"';
        at_ = at;
    }

    // Text outside any value (the document's own framing), written as it is.
    void raw(std::string_view text) {
        room(text.size());
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }

  private:
    // What follows a backslash for each byte that is escaped: the control characters, the quote
    // and the backslash; 0 for a byte written as it is.
    static constexpr std::array<char, 256> escapes = [] {
        std::array<char, 256> e{};
        for (int c = 0; c < 0x20; ++c) {
            e[c] = 'u';
        }
        e['\b'] = 'b';
        e['\t'] = 't';
        e['\n'] = 'n';
        e['\f'] = 'f';
        e['\r'] = 'r';
        e['"'] = '"';
        e['\\'] = '\\';
        return e;
    }();

    // "00" to "99".
    static constexpr char pairs[201] =
        "00010203040506070809101112131415161718192021222324"
        "25262728293031323334353637383940414243444546474849"
        "50515253545556575859606162636465666768697071727374"
        "75767778798081828384858687888990919293949596979899";

    void place(std::size_t used) {
        at_ = out_.data() + used;
        end_ = out_.data() + out_.size();
    }
    void room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - at_) < bytes) [[unlikely]] {
            grow(bytes);
        }
    }
    // A step at a time, since each new byte of a string is filled before it is written.
    [[gnu::noinline]] void grow(std::size_t bytes) {
        const std::size_t used = this->used();
        out_.resize(used + bytes + std::max<std::size_t>(4096, used / 8));
        place(used);
    }
    // Room for a value of up to `bytes`, and the comma before it unless it is the first: the
    // cursor where the value goes.
    char* comma(std::size_t bytes) {
        room(bytes + 1);
        char* at = at_;
        *at = ',';
        at += first_ ? 0 : 1;
        first_ = false;
        return at;
    }
    void open(char bracket) {
        char* at = comma(1);
        *at = bracket;
        at_ = at + 1;
        first_ = true;
    }
    void close(char bracket) {
        room(1);
        *at_++ = bracket;
        first_ = false;
    }

    std::string& out_;
    char* at_ = nullptr;
    char* end_ = nullptr;
    bool first_ = true;
};

}  // namespace nc::savefile
