#pragma once
// One line of JSON written straight to a stream, with the commas kept for the caller.

#include <cstdint>
#include <cstdio>

class JsonWriter {
 public:
  explicit JsonWriter(FILE* out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginList();
  void EndList();
  // The name of the next value inside an object.
  void Key(const char* name);

  void Number(double value);  // non-finite values are written as null
  void Integer(int64_t value);
  void Flag(bool value);
  void Text(const char* text);
  void Null();
  // Ends the line and flushes it.
  void EndLine();

 private:
  static constexpr int kMaxDepth = 16;
  void BeforeValue();

  FILE* out_;
  int depth_ = 0;
  bool needsComma_[kMaxDepth + 1] = {};
  bool afterKey_ = false;
};
