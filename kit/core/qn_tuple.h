/*
 * Small value types for two, three or four fields, compared field by field and printed in order.
 * The primary template is only declared, so any other number of fields does not compile.
 */
#pragma once

#include <string>

#include "engine/base/format.h"

namespace pomvel {

/// Two to four values in the public fields `a` to `d`.
template <class... Fields>
struct QNTuple;

template <class A, class B>
struct QNTuple<A, B> {
  A a{};
  B b{};

  const A& x() const { return a; }
  const B& y() const { return b; }
  bool operator==(const QNTuple&) const = default;
  std::string ToString() const { return Format("<{0},{1}>", a, b); }
};

template <class A, class B, class C>
struct QNTuple<A, B, C> {
  A a{};
  B b{};
  C c{};

  const A& x() const { return a; }
  const B& y() const { return b; }
  const C& z() const { return c; }
  bool operator==(const QNTuple&) const = default;
  std::string ToString() const { return Format("<{0},{1},{2}>", a, b, c); }
};

// Unlike the smaller two, this one has no `x`, `y` or `z` accessors.
template <class A, class B, class C, class D>
struct QNTuple<A, B, C, D> {
  A a{};
  B b{};
  C c{};
  D d{};

  bool operator==(const QNTuple&) const = default;
  std::string ToString() const { return Format("<{0},{1},{2},{3}>", a, b, c, d); }
};

// Deduces the field types from the values, so `QNTuple{1, 2.5f}` holds an `int` and a `float`.
template <class... Fields>
QNTuple(Fields...) -> QNTuple<Fields...>;

}  // namespace pomvel
