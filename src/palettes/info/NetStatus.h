// The Network Status palette (view kind 206, window 251): what the document's
// network work is doing. It shows the status message of the fetcher that
// reported last, a progress bar over the notes that follow the network (and
// the mail check) while loads are left to do, the name of the agent running
// (kept after the run ends), and a button that fetches everything now. It
// hears the document's fetch progress and agent messages.
#pragma once

#include <string>

#include "model/document/ModelBroadcaster.h"
#include "palettes/HypertextViewPalette.h"
#include "palettes/PaletteMessages.h"

class NetStatus : public HypertextViewPalette {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Cftn");
  static constexpr ResIDT kWindow = 251;
  static constexpr int kKind = 206;
  static constexpr PaneIDT kStatus = 100;
  static constexpr PaneIDT kProgress = 101;
  static constexpr PaneIDT kUpdateNow = 102;
  static constexpr PaneIDT kAgent = 200;

  // Registers the palette's class, its window and its maker ("NetStatus").
  static void Register();
  // The palette of the document, shown; 'nilP' when its window cannot be made.
  static NetStatus* Create(Hypertext* document, LCommander* commander);

  NetStatus(const SWindowInfo& info, LCommander* superCommander);
  ~NetStatus() override;

  // Shows the document's network progress as its services report it.
  virtual void Set();
  // Shows the agent's name; an empty name leaves the last one shown.
  virtual void SetAgent(const std::string& name);
  // Notes that are not aliases and follow the network ("AutoFetch").
  virtual std::size_t Fetchable() const;
  // Whether the document collects mail ("CheckMail").
  virtual bool CheckingEmail() const;

  std::string WindowTitle() const override;
  void ListenToMessage(MessageT message, void* ioParam) override;
  bool IsLayoutNeeded(const Node* note, ChangeMask mask) override { return false; }
  void Update(const Node* note) override;
  void UpdateAfterRules(const Node* note) override {}

 protected:
  void FinishCreateSelf() override;

 private:
  // Hears the document's messages: fetch progress and the agent running.
  class DocumentEar : public ModelListener {
   public:
    explicit DocumentEar(NetStatus& palette) : palette_(palette) {}
    void ListenToMessage(long message, const void* data) override;

   private:
    NetStatus& palette_;
  };

  DocumentEar ear_{*this};
};
