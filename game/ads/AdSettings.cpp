/*
 * Applies the optional JSON settings file over the built-in values and checks each value before it
 * reaches a field. LoadFile reads and parses the whole text first, then matches each entry by name
 * against a table of text settings, a table of numeric ones and the analytics switch. Text goes
 * straight into its field once its shape check passes, while numbers go through the clamping
 * setters. Entries are independent: a rejected one is logged and makes the result false, but the
 * good ones around it still take effect.
 */
#include "game/ads/AdSettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>
#include <vector>

#include "engine/assets/TextFile.h"
#include "engine/core/Log.h"
#include "game/ads/FlatJson.h"

namespace armory {

namespace {

// Plain ASCII ranges, so the answer does not change with the locale as std::isalnum's can.
bool IsUpperOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || IsUpperOrDigit(c);
}

// True for empty text as well, so the key checks rely on their length test to refuse an empty key.
template <class Test>
bool AllOf(const std::string& text, Test test) {
    return std::all_of(text.begin(), text.end(), test);
}

bool NotEmpty(const std::string& text) {
    return !text.empty();
}

bool IsWebAddress(const std::string& text) {
    return text.starts_with("https://") || text.starts_with("http://");
}

}  // namespace

bool AdSettings::IsMediationSdkKey(const std::string& text) {
    return text.size() == 86 && AllOf(text, IsLetterOrDigit);
}

bool AdSettings::IsAttributionDevKey(const std::string& text) {
    return text.size() == 22 && AllOf(text, IsLetterOrDigit);
}

bool AdSettings::IsSecondAttributionApiKey(const std::string& text) {
    return text.size() == 32 && AllOf(text, IsUpperOrDigit);
}

// NaN is dropped because std::clamp would hand it through unchanged. Other values are pulled into
// range: 1.5 becomes 1.0 and -0.2 becomes 0.
void AdSettings::SetFillRate(double rate) {
    if (!std::isnan(rate)) m_FillRate = std::clamp(rate, 0.0, 1.0);
}

// Without the test NaN would be stored, since std::max returns its first argument when the
// comparison is false. Negative times become 0; the 3600 limit applies only to values read from
// the file.
void AdSettings::SetLoadSeconds(float seconds) {
    if (!std::isnan(seconds)) m_LoadSeconds = std::max(seconds, 0.0f);
}

void AdSettings::SetAdCountdownSeconds(float seconds) {
    if (!std::isnan(seconds)) m_AdCountdownSeconds = std::max(seconds, 0.0f);
}

bool AdSettings::LoadFile(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error_code overload does not throw. If the check itself fails it returns false, so the
    // file then counts as missing and the result is true.
    if (!std::filesystem::exists(file, ignored)) return true;
    const std::string shownName = file.filename().string();
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("{}: cannot be read; the built-in ad settings stay", shownName);
        return false;
    }
    std::string error;
    // No field has been assigned yet, so text that fails to parse changes nothing, not even
    // settings that stand before the error.
    const std::optional<FlatJson::Object> object = FlatJson::Parse(*text, error);
    if (!object) {
        engine::Log::Error("{}: {}; the built-in ad settings stay", shownName, error);
        return false;
    }

    // The shape text completes the error message after "is not", so it has to read as a noun
    // phrase.
    struct TextSetting {
        const char* name;
        std::string* field;
        std::function<bool(const std::string&)> valid;
        const char* shape;
    };
    // The rows point at this object's own fields, which is why the table is built on each call.
    const std::vector<TextSetting> texts = {
        {"mediationSdkKey", &m_MediationSdkKey, IsMediationSdkKey, "an 86-character letters-and-digits key"},
        {"mediationRewardID", &m_MediationRewardID, NotEmpty, "an ad unit id"},
        {"mediationInterstitalID", &m_MediationInterstitalID, NotEmpty, "an ad unit id"},
        {"mediationBannerID", &m_MediationBannerID, NotEmpty, "an ad unit id"},
        {"mediationNativeID", &m_MediationNativeID, NotEmpty, "an ad unit id"},
        {"mediationOpenID", &m_MediationOpenID, NotEmpty, "an ad unit id"},
        {"InterstitialID", &m_InterstitialID, NotEmpty, "an ad unit id"},
        {"RewardedID", &m_RewardedID, NotEmpty, "an ad unit id"},
        {"attributionDevKey", &m_AttributionDevKey, IsAttributionDevKey,
         "a 22-character letters-and-digits key"},
        {"secondAttributionApiKey", &m_SecondAttributionApiKey, IsSecondAttributionApiKey,
         "a 32-character upper-case letters-and-digits key"},
        {"storePagePrefix", &m_StorePagePrefix, IsWebAddress, "a web address"},
        {"privacyPolicyUrl", &m_PrivacyPolicyUrl, IsWebAddress, "a web address"},
    };
    // The limit is tested before apply runs, so a file value out of range is refused, not clamped:
    // fillRate 1.5 keeps the current rate, although SetFillRate(1.5) would store 1.0.
    struct NumberSetting {
        const char* name;
        std::function<void(double)> apply;
        double max;
        const char* range;
    };
    const std::vector<NumberSetting> numbers = {
        {"fillRate", [this](double v) { SetFillRate(v); }, 1.0, "from 0 to 1"},
        {"loadSeconds", [this](double v) { SetLoadSeconds(static_cast<float>(v)); }, 3600.0,
         "from 0 to 3600"},
        {"adCountdownSeconds", [this](double v) { SetAdCountdownSeconds(static_cast<float>(v)); }, 3600.0,
         "from 0 to 3600"},
    };

    bool complete = true;
    // The value is never named in these messages: it may be a key.
    const auto reject = [&](const std::string& name, std::string_view why) {
        engine::Log::Error("{}: \"{}\" {}; it keeps its current value", shownName, name, why);
        complete = false;
    };
    for (const auto& [name, value] : *object) {
        if (auto t = std::find_if(texts.begin(), texts.end(),
                                  [&](const TextSetting& s) { return name == s.name; });
            t != texts.end()) {
            // Null when the entry holds another type, so a number given for a text setting is
            // rejected like badly shaped text.
            const std::string* given = std::get_if<std::string>(&value);
            if (given && t->valid(*given))
                *t->field = *given;
            else
                reject(name, std::string("is not ") + t->shape);
        } else if (auto n = std::find_if(numbers.begin(), numbers.end(),
                                         [&](const NumberSetting& s) { return name == s.name; });
                   n != numbers.end()) {
            const double* given = std::get_if<double>(&value);
            if (given && *given >= 0.0 && *given <= n->max)
                n->apply(*given);
            else
                reject(name, std::string("is not a number ") + n->range);
        } else if (name == "analyticsLog") {
            if (const bool* on = std::get_if<bool>(&value))
                m_AnalyticsLog = *on;
            else
                reject(name, "is not true or false");
        } else {
            // An unknown name also makes the result false, so a misspelled setting shows up in the
            // log instead of being silently ignored.
            reject(name, "is not a setting");
        }
    }
    return complete;
}

}  // namespace armory
