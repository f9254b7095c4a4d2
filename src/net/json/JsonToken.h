// One value read from a JSON text: a number, a string, an object, an array,
// true, false, null, or an error whose value is the message. Tokens are
// self-contained trees copied by value; no accessor throws: asking a token for
// what it does not have answers an error token, so callers test kinds only.
#pragma once

#include <map>
#include <string>
#include <vector>

class JsonToken {
 public:
  static const std::string kNumber;
  static const std::string kString;
  static const std::string kObject;
  static const std::string kArray;
  static const std::string kFalse;
  static const std::string kTrue;
  static const std::string kNull;
  static const std::string kError;

  // An error token with an empty message.
  JsonToken();
  // A token of the kind; a number's value is read from the text's longest
  // leading number (0 when it has none).
  JsonToken(const std::string& kind, const std::string& value);
  virtual ~JsonToken() = default;
  JsonToken(const JsonToken&) = default;
  JsonToken& operator=(const JsonToken&) = default;

  // A string's text with its escapes decoded (\uXXXX and surrogate pairs to
  // UTF-8); for any other kind the text as read, or the error's message.
  virtual std::string Value() const;
  virtual const std::string& Kind() const { return kind_; }
  // A number's value, or a string's leading number; 0 otherwise.
  virtual double AsNumber() const;
  // An array's element values joined with ";"; empty for any other kind.
  virtual std::string AsSet() const;
  virtual std::size_t Length() const { return elements_.size(); }
  virtual bool empty() const { return elements_.empty(); }
  // The element, or "not an array" / "array bounds error".
  virtual JsonToken operator[](int index) const;
  // The member, or "not an object" / "no such field".
  virtual JsonToken Get(const std::string& key) const;
  // The member, or "not an object", or a string holding the fallback.
  virtual JsonToken Get(const std::string& key, const std::string& fallback) const;
  virtual bool Has(const std::string& key) const;
  virtual bool IsArray() const { return kind_ == kArray; }
  virtual bool IsObject() const { return kind_ == kObject; }
  virtual bool IsString() const { return kind_ == kString; }
  virtual bool IsNumber() const { return kind_ == kNumber; }
  virtual bool IsError() const { return kind_ == kError; }
  // Replace the elements or the members; the kind stays.
  virtual void Set(const std::vector<JsonToken>& elements) { elements_ = elements; }
  virtual void Set(const std::map<std::string, JsonToken>& members) { members_ = members; }
  void Set(std::vector<JsonToken>&& elements) { elements_ = std::move(elements); }
  void Set(std::map<std::string, JsonToken>&& members) { members_ = std::move(members); }

  // The leading number of the text (an optional plus sign, then what
  // from_chars reads); 0 when there is none.
  static double LeadingNumber(const std::string& text);

 private:
  std::string kind_;
  std::string value_;
  std::vector<JsonToken> elements_;
  double number_ = 0;
  std::map<std::string, JsonToken> members_;
};
