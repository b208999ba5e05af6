#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace dh {

// A throw-away self-signed certificate for 127.0.0.1, made in memory; no client trusts it.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* Certificate() const { return certificate; }
    EVP_PKEY* Key() const { return key; }

private:
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
};

}  // namespace dh
