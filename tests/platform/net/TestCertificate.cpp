/*
 * Builds a P-256 key and a certificate signed with that same key, both held as raw OpenSSL
 * pointers from constructor to destructor.
 */
#include "TestCertificate.h"

#include <stdexcept>

namespace dh {

TestCertificate::TestCertificate() : certificate(X509_new()), key(EVP_EC_gen("P-256")) {
    bool made = certificate && key;
    if (made) {
        // X.509 counts versions from zero, so 2 means version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        made = X509_sign(certificate, key, EVP_sha256()) != 0;
    }
    if (!made) {
        // A throwing constructor gets no destructor call, so both are freed here; the OpenSSL free
        // functions accept null.
        X509_free(certificate);
        EVP_PKEY_free(key);
        throw std::runtime_error("test certificate could not be made");
    }
}

TestCertificate::~TestCertificate() {
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace dh
