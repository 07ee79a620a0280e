// The translation table behind NUlvResource::GetResStr.

#pragma once

#include <span>

namespace NUlvResource {

struct STranslation {
  const char* pszEnglish;
  const char* pszJapanese;
};

std::span<const STranslation> GetTranslations();

}  // namespace NUlvResource
