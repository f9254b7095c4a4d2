// The place that holds the process's current object of a service (dialogs, the
// platform factory, the clock, ...). Start-up installs the real object; a test
// installs a fake and puts back the one Install returned. Every service offers
// the same pair, forwarding to its point:
//   static std::unique_ptr<Service> Install(std::unique_ptr<Service>);  // the previous
//   static Service* Installed();                                         // null: none
// A point says when it is made what an empty point is, so that no service is
// left empty unnoticed:
// - a default (the desktop's own object, or one that does nothing visibly): it
//   is made when first asked for while nothing is installed, and installing
//   null brings it back;
// - install_point::Required: the program's start-up must fill it; the point is
//   listed with a RequiredService beside it, which the check after start-up
//   (tests/app/Wiring_test.cpp) walks;
// - install_point::Optional: empty is a state its callers know (the toolbar
//   does not exist; the platform's own clock stands in).
// Services that are plain callables (std::function, a function pointer) and
// objects the point does not own (Service*) are held by value the same way.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace install_point {

// How a point holds its object: owned, unless the held type is already a
// callable or a pointer the point only remembers.
template <typename Service>
struct Holding {
  using Held = std::unique_ptr<Service>;
  static Service* Get(const Held& held) { return held.get(); }
};

template <typename Signature>
struct Holding<std::function<Signature>> {
  using Held = std::function<Signature>;
  static const Held& Get(const Held& held) { return held; }
};

template <typename Result, typename... Arguments>
struct Holding<Result (*)(Arguments...)> {
  using Held = Result (*)(Arguments...);
  static Held Get(Held held) { return held; }
};

template <typename Service>
struct Holding<Service*> {
  using Held = Service*;
  static Service* Get(Held held) { return held; }
};

// The point has no default: start-up fills it (list it with a RequiredService).
struct Required {};
// The point has no default and its callers do without an object.
struct Optional {};

}  // namespace install_point

template <typename Service>
class InstallPoint {
  using Holding = install_point::Holding<Service>;

 public:
  using Held = typename Holding::Held;
  using MakeDefault = Held (*)();

  explicit InstallPoint(MakeDefault makeDefault) : makeDefault_(makeDefault) {}
  explicit InstallPoint(install_point::Required) {}
  explicit InstallPoint(install_point::Optional) {}
  InstallPoint(const InstallPoint&) = delete;
  InstallPoint& operator=(const InstallPoint&) = delete;

  // Installs the object used from now on (empty: none, or the default); returns
  // the one it replaces, which may be empty.
  Held Install(Held service) {
    std::swap(current_, service);
    return service;
  }

  decltype(auto) Installed() {
    if (!current_ && makeDefault_ != nullptr) current_ = makeDefault_();
    return Holding::Get(current_);
  }

  // Whether an object is there now, without making the default.
  bool Holds() const { return static_cast<bool>(current_); }

 private:
  Held current_{};
  MakeDefault makeDefault_ = nullptr;
};

// A service slot the program's start-up must fill, listed for as long as it
// lives. Each is made at load beside its point (a namespace-scope object in the
// point's file), so that the check after start-up finds a slot nobody filled,
// even one nobody has asked for yet. It asks its point only when checked.
class RequiredService {
 public:
  template <typename Service>
  RequiredService(const char* name, InstallPoint<Service>& (*point)())
      : RequiredService(
            name, [point] { return point().Holds(); }, [point] { point().Install({}); }) {}
  ~RequiredService();
  RequiredService(const RequiredService&) = delete;
  RequiredService& operator=(const RequiredService&) = delete;

  const std::string& Name() const { return name_; }
  bool Holds() const { return holds_(); }
  // Installs none in the slot.
  void Empty() const { empty_(); }

  // Every slot listed now, in the order they were made.
  static const std::vector<const RequiredService*>& All();
  // The names of the listed slots that hold nothing.
  static std::vector<std::string> EmptyOnes();

 private:
  RequiredService(const char* name, std::function<bool()> holds, std::function<void()> empty);
  static std::vector<const RequiredService*>& Listed();

  std::string name_;
  std::function<bool()> holds_;
  std::function<void()> empty_;
};
