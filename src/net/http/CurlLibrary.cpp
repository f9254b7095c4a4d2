/*
 * Opens libcurl at run time and fills a table of function pointers through which callers reach it.
 * The statics in Get are set up in order on the first call: the library, the pointers, then the
 * global start.
 */
#include "net/http/CurlLibrary.h"

#include "foundation/core/Failure.h"
#include "foundation/core/SharedLibrary.h"

const CurlLibrary& CurlLibrary::Get() {
  static SharedLibrary library("libcurl.so.4", "The network library");
  static const CurlLibrary curl(library);
  // The checks before global_init keep a null pointer from being called. The result is static, so
  // a failed start is not tried again.
  static const bool started =
      library.Loaded() && library.Problem().empty() && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  // Tested on every call, with the library's own problem reported ahead of the general message.
  library.ThrowIfProblem();
  ThrowIfNot(started, "the network library does not start");
  return curl;
}

CurlLibrary::CurlLibrary(SharedLibrary& library) {
  library.Find(global_init, "curl_global_init");
  library.Find(easy_init, "curl_easy_init");
  library.Find(easy_setopt, "curl_easy_setopt");
  library.Find(easy_getinfo, "curl_easy_getinfo");
  library.Find(easy_strerror, "curl_easy_strerror");
  library.Find(easy_cleanup, "curl_easy_cleanup");
  library.Find(multi_init, "curl_multi_init");
  library.Find(multi_add_handle, "curl_multi_add_handle");
  library.Find(multi_remove_handle, "curl_multi_remove_handle");
  library.Find(multi_perform, "curl_multi_perform");
  library.Find(multi_poll, "curl_multi_poll");
  library.Find(multi_info_read, "curl_multi_info_read");
  library.Find(multi_cleanup, "curl_multi_cleanup");
  library.Find(slist_append, "curl_slist_append");
  library.Find(slist_free_all, "curl_slist_free_all");
}
