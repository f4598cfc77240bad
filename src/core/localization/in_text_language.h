#pragma once

#include "core/localization/language_data.h"
#include "core/localization/letter_case.h"
#include "engine/objects/event.h"
#include "engine/render/text.h"

namespace tumbrelin {

/// Shows a term in its object's `Text` and follows the game's language, which its static members hold.
class InTextLanguageBase : public Component {
 public:
  /// The stored language; at the first launch, the device's.
  static std::string LanguageGlobal();
  static int LanguageGlobalId() { return LanguageId(LanguageGlobal()); }
  static std::string DetectDefaultLanguage();

  // These do nothing with, or from, a language that is not in the list.
  static void ChangeGlobal(std::string_view language) { ChangeGlobalID(LanguageId(language)); }
  static void ChangeGlobalID(int languageId);
  static void ChangeToNext();
  static void ChangeToPrevious();
  static Event<std::string>& OnLanguageChange();

  std::string Id;
  Ref<Text> LangText;
  Modification LangModification = Modification::None;
  std::vector<std::string> LangArguments;

  explicit InTextLanguageBase(std::string id = {}) : Id(std::move(id)) {}

  void SetTermId(std::string id);
  void SetTermId(std::string id, std::vector<std::string> arguments);
  /// Shows a text as it is, and leaves it alone from then on.
  void SetText(std::string text);
  void SetModification(Modification modification);
  void SetArguments(std::vector<std::string> arguments);
  Text& GetText() const { return *LangText; }

 protected:
  virtual void LanguageApply(std::string language);
  void ParametersApply();
  void ModificationApply();

 private:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A text that carries its twelve translations itself.
class InTextLanguage : public InTextLanguageBase {
 public:
  LanguageTerm Texts;

  explicit InTextLanguage(LanguageTerm texts) : Texts(std::move(texts)) {}

 private:
  void LanguageApply(std::string language) override;
};

}  // namespace tumbrelin
