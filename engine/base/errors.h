/*
 * Gives each kind of failure its own type under one root, so a caller can catch a single kind,
 * every `Error`, or `std::exception` as `Log::Guard` does. The types add no data: they differ in
 * their place in the hierarchy and in their default message, which each hands up to
 * `std::runtime_error`.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace pomvel {

/// The root of everything the project throws. Without a message of its own, an error reads as the name of its kind.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message = "error") : std::runtime_error(message) {}
};

struct NullReferenceError : Error {
  explicit NullReferenceError(const std::string& message = "null reference") : Error(message) {}
};

struct ArgumentError : Error {
  explicit ArgumentError(const std::string& message = "bad argument") : Error(message) {}
};

// A handler for `ArgumentError` catches this too, so the handler for this kind has to come first.
struct ArgumentOutOfRangeError : ArgumentError {
  explicit ArgumentOutOfRangeError(const std::string& message = "argument out of range") : ArgumentError(message) {}
};

struct IndexOutOfRangeError : Error {
  explicit IndexOutOfRangeError(const std::string& message = "index out of range") : Error(message) {}
};

struct KeyNotFoundError : Error {
  explicit KeyNotFoundError(const std::string& message = "key not found") : Error(message) {}
};

struct InvalidOperationError : Error {
  explicit InvalidOperationError(const std::string& message = "invalid operation") : Error(message) {}
};

// `Generator` throws this when a sequence that can be walked once is begun again.
struct NotSupportedError : Error {
  explicit NotSupportedError(const std::string& message = "not supported") : Error(message) {}
};

struct NotImplementedError : Error {
  explicit NotImplementedError(const std::string& message = "not implemented") : Error(message) {}
};

struct FormatError : Error {
  explicit FormatError(const std::string& message = "bad format") : Error(message) {}
};

}  // namespace pomvel
