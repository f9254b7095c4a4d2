// Scope guards over flags of a document model, each restoring the flag when it
// ends, so that they nest:
// - StInhibitScripts: notes play no scripts;
// - StInhibitBrowser: the text window opens no web browser;
// - StLayoutEnabled: views put their automatic layout off; the end of the
//   outermost guard lets the document lay out what was put off (and show
//   the windows made meanwhile, laid out).
#pragma once

class Hypertext;

class StInhibitScripts {
 public:
  // A null model makes the guard do nothing.
  explicit StInhibitScripts(Hypertext* model);
  virtual ~StInhibitScripts();
  StInhibitScripts(const StInhibitScripts&) = delete;
  StInhibitScripts& operator=(const StInhibitScripts&) = delete;

 private:
  Hypertext* model_;
  bool saved_ = false;
};

class StInhibitBrowser {
 public:
  // A null model makes the guard do nothing.
  explicit StInhibitBrowser(Hypertext* model);
  virtual ~StInhibitBrowser();
  StInhibitBrowser(const StInhibitBrowser&) = delete;
  StInhibitBrowser& operator=(const StInhibitBrowser&) = delete;

 private:
  Hypertext* model_;
  bool saved_ = false;
};

class StLayoutEnabled {
 public:
  // The model is required: 'asrt' for null.
  explicit StLayoutEnabled(Hypertext* model);
  // The deferred layouts may fail (a view's Failure, out of memory): the failure
  // is reported to the user here, since nothing may leave a destructor.
  virtual ~StLayoutEnabled();
  StLayoutEnabled(const StLayoutEnabled&) = delete;
  StLayoutEnabled& operator=(const StLayoutEnabled&) = delete;

  // Whether a guard lives whose end will lay out the model's views.
  static bool Holds(const Hypertext* model);

 private:
  Hypertext* model_;
  bool saved_;
};
