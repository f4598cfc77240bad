/*
 * Keeps the chosen language in the preferences and passes each change on to the enabled texts.
 * ChangeGlobalID stores the name before it raises the event, so a listener that asks for the
 * language gets the new one. The base LanguageApply looks the term up and writes it to the Text;
 * the arguments and the letter case are then worked into what the Text holds, so they must come
 * after that write.
 */
#include "core/localization/in_text_language.h"

#include "core/session/keys.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

constexpr int kLanguages = LanguagesArray.size();

struct LanguageWatchers {
  Event<std::string> changed;
};

void FollowScript(std::string_view language) {
  SetTextScript(language == "ChinaS"   ? Script::SimplifiedChinese
                : language == "ChinaT" ? Script::TraditionalChinese
                                       : Script::Default);
}

void Step(int by) {
  const int id = InTextLanguageBase::LanguageGlobalId();
  // Adding kLanguages keeps the sum from going negative: from id 0 a step back gives (0 - 1 + 12)
  // % 12 = 11, and from 11 a step forward gives 0.
  if (id >= 0) InTextLanguageBase::ChangeGlobalID((id + by + kLanguages) % kLanguages);
}

}  // namespace

std::string InTextLanguageBase::LanguageGlobal() {
  const std::string stored = Prefs::Get(Keys::kLanguage);
  return stored.empty() ? DetectDefaultLanguage() : stored;
}

std::string InTextLanguageBase::DetectDefaultLanguage() {
  static const std::map<std::string_view, std::string_view> kByDevice{
      {"Russian", "Russian"},          {"Belarusian", "Russian"},
      {"Ukrainian", "Russian"},        {"French", "French"},
      {"German", "Deutsch"},           {"Indonesian", "Indonesia"},
      {"Japanese", "Japan"},           {"Korean", "Korean"},
      {"Portuguese", "Portuguese"},    {"Spanish", "Spanish"},
      {"Turkish", "Turkish"},          {"ChineseSimplified", "ChinaS"},
      {"ChineseTraditional", "ChinaT"}};
  const auto found = kByDevice.find(Runtime::Current().Options().systemLanguage);
  const std::string language(found == kByDevice.end() ? LanguagesArray[kEnglish] : found->second);
  // Storing the result makes it the game's language: while it is kept, a later change of the
  // device's language has no effect.
  Prefs::Set(Keys::kLanguage, language);
  return language;
}

void InTextLanguageBase::ChangeGlobalID(int languageId) {
  if (languageId < 0 || languageId >= kLanguages) return;
  const std::string language(LanguagesArray[languageId]);
  Prefs::Set(Keys::kLanguage, language);
  FollowScript(language);
  OnLanguageChange()(language);
}

void InTextLanguageBase::ChangeToNext() { Step(1); }
void InTextLanguageBase::ChangeToPrevious() { Step(-1); }
Event<std::string>& InTextLanguageBase::OnLanguageChange() { return Services::Get<LanguageWatchers>().changed; }

void InTextLanguageBase::SetTermId(std::string id) {
  Id = std::move(id);
  LanguageApply(LanguageGlobal());
}

void InTextLanguageBase::SetTermId(std::string id, std::vector<std::string> arguments) {
  // The arguments go in first, because the other overload formats with them at once.
  LangArguments = std::move(arguments);
  SetTermId(std::move(id));
}

void InTextLanguageBase::SetText(std::string text) {
  // Without an id the lookup returns an empty text, at which the base LanguageApply stops before
  // touching the Text.
  Id.clear();
  LangText->Set(std::move(text));
}

void InTextLanguageBase::SetModification(Modification modification) {
  LangModification = modification;
  // Starts again from the translation, since a change of case cannot be undone on the text shown.
  LanguageApply(LanguageGlobal());
}

void InTextLanguageBase::SetArguments(std::vector<std::string> arguments) { SetTermId(Id, std::move(arguments)); }

void InTextLanguageBase::LanguageApply(std::string language) {
  std::string text = InTextLanguageData::Instance().GetTranslation(Id, language);
  if (text.empty()) return;
  LangText->Set(std::move(text));
  ParametersApply();
  ModificationApply();
}

void InTextLanguageBase::ParametersApply() {
  // With no arguments the text is not formatted at all, so a doubled brace stays doubled.
  if (!LangArguments.empty()) LangText->Set(FormatText(LangText->Value(), LangArguments));
}

void InTextLanguageBase::ModificationApply() { LangText->Set(Modified(LangText->Value(), LangModification)); }

void InTextLanguageBase::OnAttached() { LangText = Self().Get<Text>(); }

void InTextLanguageBase::OnEnabled() {
  const std::string language = LanguageGlobal();
  // The stored language may have come from a save or the device, with no change announced.
  FollowScript(language);
  // A disabled text hears no changes, so it catches up here.
  LanguageApply(language);
  OnLanguageChange().Subscribe(*this, &InTextLanguageBase::LanguageApply);
}

void InTextLanguageBase::OnDisabled() { OnLanguageChange().Unsubscribe(*this); }

// Unlike in the base class, the case changes before the arguments go in, so they keep their own
// capitals.
void InTextLanguage::LanguageApply(std::string language) {
  const int id = LanguageId(language);
  // Indonesian came last, and texts from before it keep what they show.
  if (id >= 0 && (language != "Indonesia" || !Texts[id].empty())) LangText->Set(Texts[id]);
  ModificationApply();
  ParametersApply();
}

}  // namespace tumbrelin
