// The place that holds the process's current object of a service (dialogs, the
// platform factory, the clock, ...). Start-up installs the real object; a test
// installs a fake and puts back the one Install returned. Every service offers
// the same pair, forwarding to its point:
//   static std::unique_ptr<Service> Install(std::unique_ptr<Service>);  // the previous
//   static Service* Installed();                                         // null: none
// A service that always has an object names a default: it is made when first
// asked for while nothing is installed, and installing null brings it back.
// Services that are plain callables (std::function, a function pointer) and
// objects the point does not own (Service*) are held by value the same way.
#pragma once

#include <functional>
#include <memory>
#include <utility>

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

}  // namespace install_point

template <typename Service>
class InstallPoint {
  using Holding = install_point::Holding<Service>;

 public:
  using Held = typename Holding::Held;
  using MakeDefault = Held (*)();

  InstallPoint() = default;
  explicit InstallPoint(MakeDefault makeDefault) : makeDefault_(makeDefault) {}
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

 private:
  Held current_{};
  MakeDefault makeDefault_ = nullptr;
};
