// libcurl, opened the first time a page, feed, mail, weblog or note service is
// reached rather than at start: with what it brings along it is the largest
// part of the program's start-up linking. Started once (curl_global_init) as
// it is opened.
#pragma once

#include <curl/curl.h>

class SharedLibrary;

class CurlLibrary {
 public:
  // Throws Failure saying what is missing when libcurl cannot be had.
  static const CurlLibrary& Get();

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_slist_append) slist_append = nullptr;
  decltype(&curl_slist_free_all) slist_free_all = nullptr;

 private:
  explicit CurlLibrary(SharedLibrary& library);
};
