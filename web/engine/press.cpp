/*
 * Turns one flat byte buffer into two forecasts and packs their reports into another.
 * skorvik_press draws the texts through InputReader in a fixed order, gives both forecasts the
 * same opinion and separator, and appends the reports to lastOutput. That shared string owns the
 * returned bytes, so a caller reads the size and copies the data before pressing again.
 */
#include "web/engine/press.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "forecast/forecast.h"

namespace {

std::string lastOutput;

class InputReader {
public:
    InputReader(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    // Gives nothing when the count or the bytes it announces run past the end. position_ never
    // exceeds size_, so the subtractions cannot wrap.
    std::optional<std::string> Text() {
        if (size_ - position_ < 4) return std::nullopt;
        std::uint32_t length = 0;
        // Starts from the highest byte: 05 01 00 00 becomes 0x105, or 261.
        for (int i = 3; i >= 0; --i)
            length = length << 8 | bytes_[position_ + static_cast<std::size_t>(i)];
        position_ += 4;
        // Compared with what is left, because position_ + length could overflow a 32-bit size_t.
        if (size_ - position_ < length) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_ + position_), length);
        position_ += length;
        return text;
    }

    bool AtEnd() const { return position_ == size_; }

private:
    const unsigned char* bytes_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void AppendCount(std::string& output, std::size_t count) {
    for (int i = 0; i < 4; ++i) output.push_back(static_cast<char>(count >> (8 * i) & 0xFF));
}

void AppendReport(std::string& output, const skorvik::Report& report) {
    // Written even for an empty report, so that a reader can find where the next one starts.
    AppendCount(output, report.size());
    for (const std::string& line : report) {
        AppendCount(output, line.size());
        output.append(line);
    }
}

}  // namespace

extern "C" {

const unsigned char* skorvik_press(const unsigned char* input, std::size_t inputSize,
                                   int switchChecked, int radioItemIndex) {
    // Cleared before any check, so rejected input leaves an output size of 0.
    lastOutput.clear();
    if (input == nullptr) return nullptr;
    InputReader reader(input, inputSize);
    std::array<std::string, 12> seasonEdits;
    std::array<std::string, 20> lastFiveEdits;
    for (std::string& edit : seasonEdits) {
        auto text = reader.Text();
        if (!text) return nullptr;
        edit = std::move(*text);
    }
    for (std::string& edit : lastFiveEdits) {
        auto text = reader.Text();
        if (!text) return nullptr;
        edit = std::move(*text);
    }
    const auto separator = reader.Text();
    // Leftover bytes are refused as well as missing ones.
    if (!separator || !reader.AtEnd()) return nullptr;

    const skorvik::Opinion opinion = skorvik::OpinionFrom(switchChecked != 0, radioItemIndex);
    AppendReport(lastOutput, skorvik::SeasonForecast(seasonEdits, opinion, *separator));
    AppendReport(lastOutput, skorvik::LastFiveForecast(lastFiveEdits, opinion, *separator));
    // Taken only after both appends, since growing the string may move its bytes.
    return reinterpret_cast<const unsigned char*>(lastOutput.data());
}

std::size_t skorvik_press_output_size() { return lastOutput.size(); }

}  // extern "C"
