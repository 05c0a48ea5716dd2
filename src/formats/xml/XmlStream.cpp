#include "formats/xml/XmlStream.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include "base/CancelToken.h"
#include "base/ThreadStarter.h"
#include "formats/xml/XmlParser.h"
#include "formats/xml/XmlSourceText.h"
#include "formats/xml/XmlTextWindow.h"
#include "formats/xml/XmlTree.h"

namespace tessaro {

// Hands the parser's findings to the handler; the one place that makes elements of trees.
class XmlStreamDispatch {
 public:
  static void Take(XmlStreamHandler& handler, const XmlTree& tree, uint32_t element) {
    handler.TakeElement(CElement(&tree, element));
  }
};

namespace {

// Straight to the handler, on the parser's own thread.
class DirectEvents final : public XmlStreamEvents {
 public:
  explicit DirectEvents(XmlStreamHandler& handler) : handler_(handler) {}
  void Start(std::string_view name, size_t depth) override { handler_.StartElement(name, depth); }
  void End(size_t depth) override { handler_.EndElement(depth); }
  void Take(const XmlTree& tree, uint32_t element, size_t) override {
    XmlStreamDispatch::Take(handler_, tree, element);
  }
  void CutShort() override { handler_.CutShort(); }

 private:
  XmlStreamHandler& handler_;
};

// What the parser found in a stretch of the file, copied out of the window: the names of
// the elements that opened and the claimed elements' text, their trees, and the events in
// order.
struct EventBatch {
  enum class Kind : uint8_t { Start, End, Take, CutShort };
  struct Event {
    Kind kind;
    uint32_t depth;  // Start, End
    uint32_t at;     // Start: the name's offset in text; Take: the element's node
    uint32_t length; // Start: the name's length
  };

  // Enough to make handing a batch over cheap beside filling it.
  static constexpr size_t kFullText = size_t{1} << 20;
  static constexpr size_t kFullEvents = size_t{1} << 14;

  bool IsFull() const { return text.size() >= kFullText || events.size() >= kFullEvents; }
  void Clear() {
    text.clear();
    tree.Clear();
    events.clear();
  }
  void Replay(XmlStreamHandler& handler) {
    tree.SetSource(text);
    for (const Event& event : events) {
      switch (event.kind) {
        case Kind::Start:
          handler.StartElement(std::string_view(text).substr(event.at, event.length), event.depth);
          break;
        case Kind::End:
          handler.EndElement(event.depth);
          break;
        case Kind::Take:
          XmlStreamDispatch::Take(handler, tree, event.at);
          break;
        case Kind::CutShort:
          handler.CutShort();
          break;
      }
    }
  }

  std::string text;
  XmlTree tree;
  std::vector<Event> events;
};

// Batches going from the parser's thread to the handler's, and back empty to be filled again.
// Either side may stop the other: the parser when it is done or failed, the handler when it
// failed.
class BatchQueue {
 public:
  static constexpr size_t kBatches = 4;

  BatchQueue() {
    for (size_t i = 0; i < kBatches; ++i) empty_.push_back(std::make_unique<EventBatch>());
  }

  // Parser side: an empty batch to fill; null once the handler has stopped.
  std::unique_ptr<EventBatch> TakeEmpty() { return Take(empty_); }
  void PutFull(std::unique_ptr<EventBatch> batch) { Put(full_, std::move(batch)); }
  // The parser is done (with `error` when it failed): nothing more will come.
  void Finish(std::exception_ptr error = nullptr) {
    std::lock_guard lock(mutex_);
    finished_ = true;
    error_ = error;
    changed_.notify_all();
  }

  // Handler side: the next full batch; null when there are no more.
  std::unique_ptr<EventBatch> TakeFull() { return Take(full_); }
  void PutEmpty(std::unique_ptr<EventBatch> batch) {
    batch->Clear();
    Put(empty_, std::move(batch));
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
  std::exception_ptr Error() const { return error_; }

 private:
  using Batches = std::deque<std::unique_ptr<EventBatch>>;

  std::unique_ptr<EventBatch> Take(Batches& from) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !from.empty() || stopped_ || (finished_ && &from == &full_); });
    if (from.empty() || stopped_) return nullptr;
    auto batch = std::move(from.front());
    from.pop_front();
    return batch;
  }
  void Put(Batches& to, std::unique_ptr<EventBatch> batch) {
    std::lock_guard lock(mutex_);
    to.push_back(std::move(batch));
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Batches empty_, full_;
  bool finished_ = false, stopped_ = false;
  std::exception_ptr error_;
};

// Thrown on the parser's thread to unwind it once the handler has stopped.
struct HandlerStopped {};

// Fills batches on the parser's thread.
class BatchedEvents final : public XmlStreamEvents {
 public:
  explicit BatchedEvents(BatchQueue& queue) : queue_(queue) {}

  void Start(std::string_view name, size_t depth) override {
    Add({EventBatch::Kind::Start, static_cast<uint32_t>(depth), Append(name),
         static_cast<uint32_t>(name.size())});
  }
  void End(size_t depth) override { Add({EventBatch::Kind::End, static_cast<uint32_t>(depth), 0, 0}); }
  void Take(const XmlTree& tree, uint32_t element, size_t end) override {
    const size_t begin = tree.Position(element);
    const uint32_t at = Append(tree.Source().substr(begin, end - begin));
    const uint32_t node = batch_->tree.AppendSubtree(tree, element, static_cast<int64_t>(at) - static_cast<int64_t>(begin));
    Add({EventBatch::Kind::Take, 0, node, 0});
  }
  void CutShort() override { Add({EventBatch::Kind::CutShort, 0, 0, 0}); }
  // Hands over what is left.
  void Flush() {
    if (batch_ != nullptr && !batch_->events.empty()) queue_.PutFull(std::move(batch_));
  }

 private:
  EventBatch& Current() {
    if (batch_ == nullptr) {
      batch_ = queue_.TakeEmpty();
      if (batch_ == nullptr) throw HandlerStopped{};
    }
    return *batch_;
  }
  uint32_t Append(std::string_view bytes) {
    EventBatch& batch = Current();
    const auto at = static_cast<uint32_t>(batch.text.size());
    batch.text.append(bytes);
    return at;
  }
  void Add(const EventBatch::Event& event) {
    Current().events.push_back(event);
    if (batch_->IsFull()) queue_.PutFull(std::move(batch_));
  }

  BatchQueue& queue_;
  std::unique_ptr<EventBatch> batch_;
};

// How one pass through the window ended.
struct WindowPass {
  XmlParseResult result;
  // A part was cut short by the window's end: the pass is to be made again with a margin
  // above `cutReach` bytes.
  bool cut = false;
  size_t cutReach = 0;
};

// Runs the parser of one pass over the window, on whichever thread calls Run.
class WindowParse {
 public:
  WindowParse(XmlTextWindow& window, const XmlStreamHandler& claims, std::vector<std::string>& messages,
              const XmlStreamWindow& sizes, const CancelToken* cancel, size_t start)
      : window_(window), claims_(claims), messages_(messages), sizes_(sizes), cancel_(cancel), start_(start) {}

  WindowPass Run(XmlStreamEvents& events) {
    XmlTree tree;
    tree.Reset(window_.Text());
    XmlParser parser(tree, messages_, claims_, events, &window_, &sizes_);
    parser.StopWhen(cancel_);
    WindowPass pass{parser.Run(start_)};
    pass.cut = parser.Cut();
    pass.cutReach = parser.CutReach();
    return pass;
  }

 private:
  XmlTextWindow& window_;
  const XmlStreamHandler& claims_;
  std::vector<std::string>& messages_;
  const XmlStreamWindow& sizes_;
  const CancelToken* cancel_;
  size_t start_;
};

// Starts `parse` filling batches on a thread of its own; no thread (not joinable) when none
// can be had.
std::thread StartParsing(WindowParse& parse, BatchQueue& queue, WindowPass& pass) {
  try {
    return StartThread([&] {
      try {
        BatchedEvents events(queue);
        pass = parse.Run(events);
        events.Flush();
        queue.Finish();
      } catch (const HandlerStopped&) {
        queue.Finish();
      } catch (...) {
        queue.Finish(std::current_exception());
      }
    });
  } catch (...) {
    return {};
  }
}

// Tells the handler what the parsing thread found, up to its end or a cancel; the parsing
// thread has stopped on return, also when the handler throws.
void ReplayBatches(BatchQueue& queue, std::thread& parsing, XmlStreamHandler& handler,
                   const CancelToken* cancel) {
  struct StopParsing {
    BatchQueue& queue;
    std::thread& parsing;
    ~StopParsing() {
      queue.Stop();
      parsing.join();
    }
  } stop{queue, parsing};
  while (auto batch = queue.TakeFull()) {
    if (IsCancelled(cancel)) break;
    batch->Replay(handler);
    queue.PutEmpty(std::move(batch));
  }
}

// The parser on a thread of its own, the handler told on this one; on this thread alone when
// no other can be had.
WindowPass ParseBesideHandler(WindowParse& parse, XmlStreamHandler& handler, const CancelToken* cancel) {
  WindowPass pass;
  BatchQueue queue;
  std::thread parsing = StartParsing(parse, queue, pass);
  if (!parsing.joinable()) {
    DirectEvents events(handler);
    return parse.Run(events);
  }
  ReplayBatches(queue, parsing, handler, cancel);
  if (queue.Error()) std::rethrow_exception(queue.Error());
  return pass;
}

// One pass through the window with the margin of `sizes`; nullopt when the text must be
// read whole instead.
std::optional<WindowPass> StreamThroughWindow(const std::filesystem::path& path,
                                              XmlStreamHandler& handler,
                                              std::vector<std::string>& messages,
                                              const XmlStreamWindow& sizes, const CancelToken* cancel) {
  XmlTextWindow window(path);
  if (!window.IsOpen()) return WindowPass{FailXmlParse(messages, kXmlFileNotFound)};
  if (!window.Advance(0, sizes.margin, sizes.block)) {
    return WindowPass{FailXmlParse(messages, XmlSourceFailure(XmlSourceStatus::ReadError))};
  }
  const std::string_view head = window.Text().substr(0, XmlSourceText::kDeclarationReach);
  if (XmlSourceText::NeedsConversion(head)) return std::nullopt;
  if (XmlSourceText::IsUndeclared(head)) window.CheckUtf8();
  if (window.NotUtf8()) return std::nullopt;
  handler.Begin();
  WindowParse parse(window, handler, messages, sizes, cancel, XmlSourceText::StartOf(head));
  const WindowPass pass = ParseBesideHandler(parse, handler, cancel);
  if (!window.NotUtf8()) return pass;
  // The file is Windows-1252 after all: it is to be read again whole, converted.
  messages.clear();
  return std::nullopt;
}

XmlParseResult StreamWholeText(const std::filesystem::path& path, XmlStreamHandler& handler,
                               std::vector<std::string>& messages, const CancelToken* cancel) {
  XmlSourceText source;
  const XmlSourceStatus status = source.Load(path);
  if (status != XmlSourceStatus::Loaded) {
    return FailXmlParse(messages, XmlSourceFailure(status));
  }
  handler.Begin();
  XmlTree tree;
  tree.Reset(source.Text());
  DirectEvents events(handler);
  XmlParser parser(tree, messages, handler, events, nullptr, nullptr);
  parser.StopWhen(cancel);
  return parser.Run(source.Start());
}

// Passes through ever wider windows until one holds every part whole: the window grows to
// a few times the longest part (a 20 MB text in a 340 MB file of a million points costs
// about 35 MB more), not to the file.
XmlParseResult StreamPasses(const std::filesystem::path& path, XmlStreamHandler& handler,
                            std::vector<std::string>& messages, XmlStreamWindow sizes,
                            const CancelToken* cancel) {
  while (true) {
    const std::optional<WindowPass> pass = StreamThroughWindow(path, handler, messages, sizes, cancel);
    // StreamXmlFile says that the reading was cancelled, whatever the pass came to.
    if (IsCancelled(cancel)) return {};
    if (!pass) return StreamWholeText(path, handler, messages, cancel);
    if (!pass->cut) return pass->result;
    messages.clear();
    sizes.margin = std::max(2 * sizes.margin, 2 * pass->cutReach);
  }
}

}  // namespace

XmlParseResult StreamXmlFile(const std::filesystem::path& path, XmlStreamHandler& handler,
                             std::vector<std::string>& messages, XmlStreamWindow window,
                             const CancelToken* cancel) {
  messages.clear();
  try {
    XmlParseResult result = StreamPasses(path, handler, messages, window, cancel);
    if (!IsCancelled(cancel)) return result;
  } catch (const std::bad_alloc&) {
    if (!IsCancelled(cancel)) {
      messages.clear();
      return FailXmlParse(messages, kXmlOutOfMemory);
    }
  }
  messages.clear();
  return FailXmlParse(messages, kXmlCancelled);
}

}  // namespace tessaro
