// Creation dialogs for model tests: each dialog shown is recorded with what it
// was filled with, and answered from a queue (none left: the user cancels). A
// confirmed note dialog may leave another name, prototype or separator flag.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/seams/CreationDialogs.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

class FakeCreationDialogs : public CreationDialogs {
 public:
  struct Answer {
    bool confirmed = true;
    // What the user leaves in the note dialog, when given.
    std::optional<std::string> name = std::nullopt;
    std::optional<Node*> prototype = std::nullopt;
    std::optional<bool> separator = std::nullopt;
  };

  std::deque<Answer> answers;
  // "note <name> prototype <name or none> separator <0|1> offered <0|1>",
  // "agent <name> query <query>" or "adornment", for every dialog shown.
  std::vector<std::string> shown;
  // What the Find window built last.
  std::string findQuery;

  std::unique_ptr<NoteCreationSpec> NewNoteSpec(Hypertext* document) override {
    return std::make_unique<NoteSpecFake>(*this, document->DefaultNodeName(),
                                          document->GetDefaultPrototype());
  }
  std::unique_ptr<AgentCreationSpec> NewAgentSpec(Hypertext*) override {
    return std::make_unique<AgentSpecFake>(*this);
  }
  std::unique_ptr<AdornmentCreationSpec> NewAdornmentSpec() override {
    return std::make_unique<AdornmentSpecFake>(*this);
  }
  std::string LastFindQuery() const override { return findQuery; }

 private:
  Answer Next() {
    if (answers.empty()) return Answer{.confirmed = false};
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  class NoteSpecFake : public NoteCreationSpec {
   public:
    NoteSpecFake(FakeCreationDialogs& owner, std::string name, Node* prototype)
        : owner_(owner), name_(std::move(name)), prototype_(prototype) {}
    std::string Name() const override { return name_; }
    void SetName(const std::string& name) override { name_ = name; }
    Node* Prototype() const override { return prototype_; }
    bool IsSeparator() const override { return separator_; }
    void SetSeparator(bool separator) override { separator_ = separator; }
    void AllowSeparators(bool allow) override { offered_ = allow; }
    bool Ask(Hypertext*) override {
      owner_.shown.push_back("note " + name_ + " prototype " +
                             (prototype_ != nullptr ? prototype_->Name() : "none") + " separator " +
                             (separator_ ? "1" : "0") + " offered " + (offered_ ? "1" : "0"));
      const Answer answer = owner_.Next();
      if (!answer.confirmed) return false;
      name_ = answer.name.value_or(name_);
      prototype_ = answer.prototype.value_or(prototype_);
      separator_ = answer.separator.value_or(separator_);
      return true;
    }

   private:
    FakeCreationDialogs& owner_;
    std::string name_;
    Node* prototype_;
    bool separator_ = false;
    bool offered_ = false;
  };

  class AgentSpecFake : public AgentCreationSpec {
   public:
    explicit AgentSpecFake(FakeCreationDialogs& owner) : owner_(owner) {}
    void SetName(const std::string& name) override { name_ = name; }
    void SetQuery(const std::string& query) override { query_ = query; }
    bool Ask(Hypertext*) override {
      owner_.shown.push_back("agent " + name_ + " query " + query_);
      return owner_.Next().confirmed;
    }

   private:
    FakeCreationDialogs& owner_;
    std::string name_;
    std::string query_;
  };

  class AdornmentSpecFake : public AdornmentCreationSpec {
   public:
    explicit AdornmentSpecFake(FakeCreationDialogs& owner) : owner_(owner) {}
    bool Ask(Hypertext*) override {
      owner_.shown.push_back("adornment");
      return owner_.Next().confirmed;
    }

   private:
    FakeCreationDialogs& owner_;
  };
};
