/*
 * Names the concrete style class here alone, so that the factories' callers need not include it.
 */
#include "model/content/AbstractTextStyle.h"

#include "model/content/TStyle.h"

std::unique_ptr<AbstractTextStyle> AbstractTextStyle::Create() {
  return std::make_unique<TStyle>();
}

std::unique_ptr<AbstractTextStyle> AbstractTextStyle::CreateFor(
    const std::vector<StyleElement>& runs) {
  return std::make_unique<TStyle>(runs);
}
